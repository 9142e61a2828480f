/*
 * Resolves one folder path at construction and turns bare file names into reads, writes, listings
 * and deletions inside it. An empty path means there is no folder: listing then gives nothing, and
 * the calls that take a name fail before touching the disk. The path is not changed after
 * construction, and write creates the folder when needed.
 */
#include "platform/storage/data_folder.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/log/log.h"
#include "platform/storage/files.h"

namespace tov {
namespace {

// The names the platform files the game's folder under (on a desktop, <data home>/Tovrin/Tovrin/).
constexpr const char* kOrganisation = "Tovrin";
constexpr const char* kApplication = "Tovrin";
constexpr const char* kDevFolder = "dev/";
// No file of ours comes near this; reading a larger one would only be a damaged disk eating memory.
constexpr size_t kMaxFileBytes = 64u << 20;

// Empty stays empty: adding a slash would turn "no folder" into the filesystem root.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

std::string platformFolder() {
    char* raw = SDL_GetPrefPath(kOrganisation, kApplication);
    if (!raw) {
        log::warn("the platform gives no data folder ({}); nothing will be kept after this run",
                  SDL_GetError());
        return {};
    }
    std::string path = raw;
    SDL_free(raw);
    return withSlash(path);
}

}  // namespace

DataFolder::DataFolder(Engine& engine) : path_(resolve(engine.config())) {}

// A configured folder wins over the platform's: "/tmp/t" gives "/tmp/t/", or "/tmp/t/dev/" with
// dev set.
std::string DataFolder::resolve(const EngineConfig& config) {
    std::string base = config.dataDir.empty() ? platformFolder() : withSlash(config.dataDir);
    if (base.empty() || !config.dev) return base;
    return base + kDevFolder;
}

bool DataFolder::validName(const std::string& name) const {
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        log::error("'{}' is not a file name in the data folder", name);
        return false;
    }
    // No log here, since platformFolder has already warned when the path is empty.
    return !path_.empty();
}

std::vector<std::string> DataFolder::list(std::string_view extension) const {
    std::vector<std::string> out;
    std::error_code ec;
    if (path_.empty()) return out;
    for (auto& entry : std::filesystem::directory_iterator(path_, ec)) {
        std::string name = entry.path().filename().string();
        // The strict size comparison leaves out a file named just ".png" when listing ".png".
        if (entry.is_regular_file(ec) && name.size() > extension.size() && name.ends_with(extension))
            out.push_back(name);
    }
    // Directory iteration has no guaranteed order.
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<std::string> DataFolder::read(const std::string& name) const {
    if (!validName(name)) return std::nullopt;
    std::string error;
    auto bytes = storage::readFile(pathOf(name), kMaxFileBytes, &error);
    // A missing file leaves the error empty, so it returns nothing without a warning.
    if (!error.empty()) log::warn("{}", error);
    return bytes;
}

bool DataFolder::write(const std::string& name, std::string_view bytes) const {
    if (!validName(name)) return false;
    std::string error;
    // The empty third argument means no backup of the old file is kept.
    bool ok = storage::makeFolder(path_, &error) && storage::writeFileAtomic(pathOf(name), bytes, {}, &error);
    if (!ok) log::warn("could not save {}: {}", name, error);
    return ok;
}

bool DataFolder::remove(const std::string& name) const {
    if (!validName(name)) return false;
    return ::unlink(pathOf(name).c_str()) == 0;
}

}  // namespace tov
