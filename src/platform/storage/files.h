#pragma once
// Whole-file reads and crash-safe writes, for the data folder. Every function is safe on any thread
// and says what went wrong through `error` instead of logging, so that callers decide how loud to be.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tov::storage {

/// The file's bytes, or nothing when it is missing, unreadable or larger than `maxBytes`.
/// A missing file (or folder) leaves `error` empty; any other failure describes itself there.
std::optional<std::string> readFile(const std::string& path, size_t maxBytes, std::string* error = nullptr);

/// Replaces `path` with `bytes` so that a crash at any moment leaves either the old file or the new one:
/// a temporary file beside it is written, flushed to the disk and renamed over. With a `backup` path, the
/// file being replaced is kept there. On failure the old file is left as it was.
bool writeFileAtomic(const std::string& path, std::string_view bytes, const std::string& backup = {},
                     std::string* error = nullptr);

/// Renames `path` to `path.<tag>-N` with the first free N, so nothing is ever lost; the new path, or empty.
std::string setAside(const std::string& path, const std::string& tag, std::string* error = nullptr);

/// Copies `path` to `path.<tag>-N` with the first free N, leaving the original; the new path, or empty.
std::string copyAside(const std::string& path, const std::string& tag, std::string* error = nullptr);

bool fileExists(const std::string& path);

/// Makes the folder and its parents; false when it cannot be had (a path through a file, a read-only disk).
bool makeFolder(const std::string& path, std::string* error = nullptr);

}  // namespace tov::storage
