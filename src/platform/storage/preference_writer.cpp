/*
 * Owns one thread that turns posted snapshots into files. post() leaves the text in the single
 * slot pending_ and wakes run(), which takes it out under the mutex and writes it with the mutex
 * free, so posting does not wait for the disk.
 */
#include "platform/storage/preference_writer.h"

#include "platform/log/log.h"
#include "platform/storage/files.h"

namespace tov {

PreferenceWriter::PreferenceWriter(std::string folder, std::string fileName)
    : folder_(std::move(folder)), path_(folder_ + fileName), backup_(path_ + ".bak") {
    thread_ = std::thread([this] { run(); });
}

PreferenceWriter::~PreferenceWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void PreferenceWriter::post(std::string snapshot) {
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(snapshot);
    }
    wake_.notify_one();
}

void PreferenceWriter::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

void PreferenceWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stop_; });
        if (!pending_) return;  // stopping, and everything is written
        std::string snapshot = std::move(*pending_);
        pending_.reset();
        // Set before the mutex is freed: pending_ is already empty, so without this waitIdle()
        // could return while the text is still being written.
        busy_ = true;
        lock.unlock();
        write(snapshot);
        lock.lock();
        busy_ = false;
        // If B and then C are posted while A is being written, only C is left; it is written
        // before waiters wake.
        if (!pending_) idle_.notify_all();
    }
}

void PreferenceWriter::write(const std::string& snapshot) {
    std::string error;
    bool ok =
        storage::makeFolder(folder_, &error) && storage::writeFileAtomic(path_, snapshot, backup_, &error);
    if (ok) {
        ++written_;
        if (warned_) log::info("preferences are being saved again");
        warned_ = false;
        return;
    }
    ++failed_;
    if (!warned_)
        log::warn("could not save the preferences ({}); play goes on with the last saved file", error);
    warned_ = true;
}

}  // namespace tov
