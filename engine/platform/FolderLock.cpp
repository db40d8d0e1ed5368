/*
 * Holds a folder by taking an exclusive flock on a file inside it and keeping the descriptor in
 * the returned object, so the lock lasts as long as that object. Acquire gives null only when
 * another open file already has the lock; every other failure gives an object with descriptor -1,
 * and play goes on. The process id in the file serves the refusal message and never decides who
 * holds the lock.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The process id the holder wrote into the lock file, or 0 when it cannot be read.
long HolderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    long pid = 0;
    // Parsing stops at the newline, so "4312\n" gives 4312; an empty or non-numeric file leaves
    // pid at 0.
    if (n > 0) std::from_chars(text, text + n, pid);
    return pid;
}

void WriteHolder(int fd) {
    const std::string pid = fmt::format("{}\n", static_cast<long>(::getpid()));
    // Only for the message a second copy prints: a failure here costs nothing.
    if (::ftruncate(fd, 0) != 0) return;
    const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    (void)written;
}

}  // namespace

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder, std::string* refusal) {
    const std::filesystem::path file = folder / kFileName;
    auto unguarded = [&](const std::string& why) {
        log::Warn("cannot lock the data folder {} ({}); playing on without keeping other copies of the game out",
                  folder.string(), why);
        return std::unique_ptr<FolderLock>(new FolderLock(-1));
    };
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return unguarded(ec.message());
    int fd;
    // No O_TRUNC here: the lock is not won yet, and truncating would erase the current holder's
    // id. O_CLOEXEC keeps a program started by exec from inheriting the descriptor and with it the
    // lock.
    do fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return unguarded(fmt::format("{}: {}", file.string(), std::strerror(errno)));

    int locked;
    do locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Saved first, because close may overwrite errno.
        const int err = errno;
        if (err != EWOULDBLOCK) {
            ::close(fd);
            return unguarded(std::strerror(err));
        }
        const long holder = HolderOf(fd);
        ::close(fd);
        if (refusal)
            *refusal = fmt::format("another copy of the game{} is already using the data folder {}; close it first, "
                                   "or give this one a folder of its own (--data-dir)",
                                   holder > 0 ? fmt::format(" (process {})", holder) : "", folder.string());
        return nullptr;
    }
    WriteHolder(fd);
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the file drops the lock
}

}  // namespace engine
