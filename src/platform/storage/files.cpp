#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace tov::storage {
namespace {

bool fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// The renames themselves only reach the disk once the folder's entry list does.
void syncFolder(const std::string& path) {
    int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes and flushes the temporary file; on failure it is removed again.
bool writeTemporary(const std::string& tmp, std::string_view bytes, std::string* error) {
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, "cannot create " + tmp);
    bool ok = writeAll(fd, bytes) || fail(error, "cannot write " + tmp);
    ok = ok && (::fsync(fd) == 0 || fail(error, "cannot flush " + tmp));
    ok = (::close(fd) == 0 || fail(error, "cannot close " + tmp)) && ok;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

// Keeps the current file as the backup. A second name for it (a hard link) leaves the file itself in
// place, so a crash never finds it missing; where links are not supported it is moved instead.
// `moved` tells whether it was moved, and must be moved back should the swap fail.
bool keepBackup(const std::string& path, const std::string& backup, bool& moved, std::string* error) {
    moved = false;
    if (!fileExists(path)) return true;  // nothing to keep: the backup there is still the last good file
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT) return fail(error, "cannot replace " + backup);
    if (::link(path.c_str(), backup.c_str()) == 0) return true;
    moved = ::rename(path.c_str(), backup.c_str()) == 0;
    return moved || fail(error, "cannot keep a backup of " + path);
}

// Puts the new file in place of the old, keeping the old as the backup when asked.
bool swapIn(const std::string& tmp, const std::string& path, const std::string& backup, std::string* error) {
    bool moved = false;
    bool ok = backup.empty() || keepBackup(path, backup, moved, error);
    ok = ok && (::rename(tmp.c_str(), path.c_str()) == 0 || fail(error, "cannot replace " + path));
    if (!ok && moved) ::rename(backup.c_str(), path.c_str());
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

// Reads an open file whole, refusing one larger than `maxBytes` before reading any of it.
std::optional<std::string> readOpen(int fd, const std::string& path, size_t maxBytes, std::string* error) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(error, "cannot read " + path), std::nullopt;
    if (size_t(st.st_size) > maxBytes) {
        if (error) *error = path + " is " + std::to_string(st.st_size) + " bytes, too large to be ours";
        return std::nullopt;
    }
    std::string out;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return out;
        if (n > 0)
            out.append(buffer, size_t(n));
        else if (errno != EINTR)
            return fail(error, "cannot read " + path), std::nullopt;
    }
}

std::string freeName(const std::string& path, const std::string& tag) {
    for (int n = 1;; ++n) {
        std::string candidate = path + "." + tag + "-" + std::to_string(n);
        if (!fileExists(candidate)) return candidate;
    }
}

}  // namespace

std::optional<std::string> readFile(const std::string& path, size_t maxBytes, std::string* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) fail(error, "cannot open " + path);
        return std::nullopt;
    }
    auto out = readOpen(fd, path, maxBytes, error);
    ::close(fd);
    return out;
}

bool writeFileAtomic(const std::string& path, std::string_view bytes, const std::string& backup,
                     std::string* error) {
    std::string tmp = path + ".tmp";
    if (!writeTemporary(tmp, bytes, error)) return false;
    if (!swapIn(tmp, path, backup, error)) return false;
    syncFolder(path);
    return true;
}

std::string setAside(const std::string& path, const std::string& tag, std::string* error) {
    std::string target = freeName(path, tag);
    if (::rename(path.c_str(), target.c_str()) == 0) return target;
    fail(error, "cannot set " + path + " aside");
    return {};
}

std::string copyAside(const std::string& path, const std::string& tag, std::string* error) {
    auto bytes = readFile(path, SIZE_MAX, error);
    if (!bytes) return {};
    std::string target = freeName(path, tag);
    return writeFileAtomic(target, *bytes, {}, error) ? target : std::string{};
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool makeFolder(const std::string& path, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (std::filesystem::is_directory(path)) return true;
    if (error) *error = "cannot make the folder " + path + ": " + (ec ? ec.message() : "not a folder");
    return false;
}

}  // namespace tov::storage
