/*
 * Counts errors and passes log lines to a sink or to stderr, with one mutex guarding all the
 * shared state.
 */
#include "platform/log/log.h"

#include <cstdio>
#include <mutex>

namespace tov::log {
namespace {
std::mutex mutex;
int errors = 0;
bool verbose = false;
std::string last;
std::function<void(Level, std::string_view)> sink;
}  // namespace

void write(Level level, std::string_view text) {
    // The lock is held while the sink runs, so a sink must not log or call anything else here: the
    // mutex is not recursive.
    std::lock_guard lock(mutex);
    if (level == Level::Error) {
        ++errors;
        last = std::string(text);
    }
    // A sink gets info lines even when verbose is off; errors were already counted above.
    if (sink) {
        sink(level, text);
        return;
    }
    if (level == Level::Info && !verbose) return;
    const char* tag = level == Level::Error ? "error" : level == Level::Warning ? "warning" : "info";
    std::fprintf(stderr, "tovrin %s: %.*s\n", tag, int(text.size()), text.data());
}

int errorCount() {
    std::lock_guard lock(mutex);
    return errors;
}
void resetErrorCount() {
    std::lock_guard lock(mutex);
    errors = 0;
    last.clear();
}
std::string lastError() {
    std::lock_guard lock(mutex);
    return last;
}
void setVerbose(bool v) {
    std::lock_guard lock(mutex);
    verbose = v;
}
void setSink(std::function<void(Level, std::string_view)> s) {
    std::lock_guard lock(mutex);
    sink = std::move(s);
}

}  // namespace tov::log
