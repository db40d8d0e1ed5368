#pragma once
// Writes a whole file so that a crash or a full disk never leaves it torn: the bytes go
// to a temporary file in the same folder, which is synced to disk and then renamed over
// the target, and the folder is synced so the rename itself survives a power cut.
// Readers therefore see either the complete old content or the complete new content.
// Every failure is reported with a message naming the file and the system error; on
// failure the previous file is left untouched and the temporary file is removed.
//
// A path that is a symbolic link is written through: the file at the end of the chain
// of links is replaced and the links stay as they are, so a save kept elsewhere through
// a link stays there. Only a regular file (or nothing) is ever replaced: a directory, a
// FIFO, a device or a socket standing at the path (or at the end of its links) makes the
// write fail and is left alone.
//
// The system calls go through FileOps so tests can make any one of them fail.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The system calls AtomicFile makes, replaceable one by one. They follow the POSIX
// contracts (return -1 and set errno on failure; write may write fewer bytes).
struct FileOps {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, const void* data, size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* path)> unlink;

    static const FileOps& System();
};

// Outcome of a write: ok, or the reason it failed.
struct WriteResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

class AtomicFile {
public:
    // Replaces `path` (or the file its links lead to) with `content`, creating missing
    // parent folders.
    static WriteResult Write(const std::filesystem::path& path, std::string_view content,
                             const FileOps& ops = FileOps::System());
    // Removes temporary files that writes of `path` interrupted by a crash left behind.
    // Call it before the first write of a run, while no other process can be writing
    // the file (the game holds its data folder's FolderLock).
    static void RemoveLeftovers(const std::filesystem::path& path);
};

}  // namespace engine
