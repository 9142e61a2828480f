#pragma once
// The game's data folder: where preferences and photos are kept between runs. It is the platform's
// folder for the game, or the one given with --data-dir; the development editor keeps a folder of its
// own inside it ("dev/"), so nothing it sets ever reaches a player's save.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/engine.h"

namespace tov {

class DataFolder : public Service {
public:
    explicit DataFolder(Engine& engine);

    /// Where the folder is for a configuration, ending in '/'; empty when the platform gives none.
    static std::string resolve(const EngineConfig& config);

    /// The folder, ending in '/'; empty when there is none (then nothing is kept on disk).
    const std::string& path() const { return path_; }
    /// The full path of a file in the folder.
    std::string pathOf(const std::string& name) const { return path_ + name; }

    // Files are named relative to the folder, without '/'. Each call is safe on any thread.

    /// File names ending in `extension` (".png"), sorted.
    std::vector<std::string> list(std::string_view extension) const;
    /// A file's bytes; nothing when it is missing or unreadable (the latter logs a warning).
    std::optional<std::string> read(const std::string& name) const;
    /// Replaces a file so that a crash leaves the old or the new one whole. A failure logs a warning.
    bool write(const std::string& name, std::string_view bytes) const;
    /// Deletes a file; false when it was not there or could not be deleted.
    bool remove(const std::string& name) const;

private:
    bool validName(const std::string& name) const;

    std::string path_;
};

}  // namespace tov
