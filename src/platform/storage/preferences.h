#pragma once
// The preferences store: settings, progress and looks, kept as one flat JSON object in the data folder
// (preferences.json). Values are integers, floats or strings, as in any key-value store:
//   - a float read of an integer key converts; an integer read of a whole float converts;
//   - any other mismatch reads as missing for that type, with one warning for the key;
//   - writing the value a key already holds costs a look-up and schedules nothing, so a rule may write
//     its balance every frame.
// A changed store is saved on a scene load, on losing the focus, on quitting or termination, and every
// kSaveInterval seconds; a background thread writes it, so no frame waits for the disk.

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/engine.h"

namespace tov {

class Preferences : public Service {
public:
    static constexpr const char* kFileName = "preferences.json";
    /// Seconds of real time between saves of a store that keeps changing.
    static constexpr double kSaveInterval = 2.0;

    explicit Preferences(Engine& engine);
    /// Saves what changed and waits for the disk: quitting loses nothing.
    ~Preferences() override;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    /// Not-a-number and infinities cannot be kept in the file: they log an error and change nothing.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Hands a changed store to the writer and returns at once; an unchanged one needs nothing.
    void save();
    /// Saves, then waits until the writer is done.
    void flush();

    /// Whether something changed since the last save.
    bool dirty() const { return dirty_; }
    /// How many times the store was handed to the writer, and how many of those reached the disk.
    int saveCount() const { return saves_; }
    int writtenCount() const;
    int failedCount() const;
    /// The file's full path; empty when there is no data folder.
    std::string filePath() const;

    void frameEnd() override;
    void sceneChanging(const std::string& from, const std::string& to) override;
    void focusChanged(bool focused) override;

private:
    struct Impl;
    void changed();

    Engine& engine_;
    std::unique_ptr<Impl> impl_;
    bool dirty_ = false;
    int saves_ = 0;
    double lastSaveAt_ = 0;  ///< real seconds
};

}  // namespace tov
