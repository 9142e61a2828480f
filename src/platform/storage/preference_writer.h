#pragma once
// The thread that puts the preferences on the disk, so that no frame ever waits for it. The main thread
// hands over a finished snapshot of the file's text; a newer snapshot replaces one not yet written.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tov {

class PreferenceWriter {
public:
    /// Writes to `folder` + `fileName`, keeping the replaced file as `fileName` + ".bak".
    PreferenceWriter(std::string folder, std::string fileName);
    /// Writes what is still waiting, then stops.
    ~PreferenceWriter();

    /// Returns at once; the text reaches the disk soon after.
    void post(std::string snapshot);
    /// Blocks until everything posted so far has been written or has failed.
    void waitIdle();

    int written() const { return written_; }
    int failed() const { return failed_; }

private:
    void run();
    void write(const std::string& snapshot);

    std::string folder_, path_, backup_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<std::string> pending_;
    bool busy_ = false, stop_ = false;
    // A full or read-only disk warns once, not every few seconds; a save that works again re-arms it.
    bool warned_ = false;
    std::atomic<int> written_{0}, failed_{0};
    std::thread thread_;
};

}  // namespace tov
