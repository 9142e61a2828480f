#pragma once
// What the storage tests share: a fresh data folder for each test, the log as lines to read, and an
// engine that uses the folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace tov::test {

/// Collects what is logged while it lives. Lines may come from the writer thread.
class LogLines {
public:
    LogLines() {
        log::resetErrorCount();
        log::setSink([this](log::Level level, std::string_view text) {
            std::lock_guard lock(mutex_);
            lines_.push_back({level, std::string(text)});
        });
    }
    ~LogLines() { log::setSink({}); }

    int count(log::Level level, std::string_view containing = {}) const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (auto& l : lines_) n += l.level == level && l.text.find(containing) != std::string::npos;
        return n;
    }
    int warnings(std::string_view containing = {}) const { return count(log::Level::Warning, containing); }
    std::string all() const {
        std::lock_guard lock(mutex_);
        std::string out;
        for (auto& l : lines_) out += "  " + l.text + "\n";
        return out;
    }

private:
    struct Line {
        log::Level level;
        std::string text;
    };
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

/// A test with its own data folder, removed afterwards. Any logged error fails it unless allowed.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tovrin-storage-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern + "/";
    }
    void TearDown() override {
        if (!errorsAllowed) EXPECT_EQ(log::errorCount(), 0) << logs.all();
        std::filesystem::remove_all(dir);
    }

    EngineConfig config() const { return {.headless = true, .dataDir = dir, .fixedFrames = true}; }
    std::unique_ptr<Engine> engine() const { return std::make_unique<Engine>(config()); }

    std::string file(const std::string& name) const {
        return storage::readFile(dir + name, 1u << 30).value_or("");
    }
    void put(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(storage::writeFileAtomic(dir + name, bytes));
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(dir + name); }

    std::string dir;  ///< ends in '/'
    LogLines logs;
    bool errorsAllowed = false;
};

}  // namespace tov::test
