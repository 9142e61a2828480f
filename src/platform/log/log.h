#pragma once
// The debug log. Errors are loud: tests and playthroughs fail on any logged error.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace tov::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view text);

template <class... A>
void info(fmt::format_string<A...> f, A&&... a) {
    write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void warn(fmt::format_string<A...> f, A&&... a) {
    write(Level::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void error(fmt::format_string<A...> f, A&&... a) {
    write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

/// Number of errors logged since the start, or since the last reset.
int errorCount();
void resetErrorCount();
/// The most recent error's text, for a failing script's report.
std::string lastError();
/// Where lines go besides the count: stderr by default. Info lines are dropped unless verbose.
void setVerbose(bool verbose);
/// A sink that replaces stderr, for tests that read what was logged. Pass {} to restore.
void setSink(std::function<void(Level, std::string_view)> sink);

}  // namespace tov::log
