/*
 * Saves a file by writing a temporary sibling and renaming it into place, and clears away siblings
 * that an interrupted run left. Both entry points first follow the path's symbolic links, so they
 * work in the folder of the real file. In Write the order matters: data is written, synced and
 * closed before the rename, and the folder is synced after it. A failure before the rename closes
 * the descriptor if it is still open and unlinks the temporary file.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

#include <fmt/format.h>

namespace engine {

namespace {

std::string SysError(int err) { return std::strerror(err); }

// Retries calls interrupted by a signal: an interruption is not a failure.
template <class F>
auto Retry(F&& f) {
    for (;;) {
        auto r = f();
        // errno is looked at only after a -1, because a successful call does not reset it.
        if (!(r == -1 && errno == EINTR)) return r;
    }
}

// Shared by the naming and the clean-up, which must agree for leftovers to be found.
constexpr std::string_view kTempMark = ".tmp-";

// Appending to the target's own path keeps the file in the same folder, and so normally on the
// same file system, which rename requires. The process id and the counter keep names apart between
// processes and between writes, as in "save.tmp-1234-0".
std::filesystem::path TempPathFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.string() + fmt::format("{}{}-{}", kTempMark, static_cast<long>(::getpid()), counter++);
}

// The same limit as the system's own resolution of a path.
constexpr int kMaxLinks = 40;

// The path at the end of `path`'s chain of symbolic links (`path` itself when it is
// not a link); nothing, with the reason, for a loop or a link that cannot be read.
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path path, std::string& why) {
    // One pass more than the limit, so that the end of a chain of 40 links is still checked and
    // returned; a chain of 41 fails.
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        std::error_code ec;
        // An absent path is not a link either, so it is returned as the target of a first save.
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return path;
        const std::filesystem::path to = std::filesystem::read_symlink(path, ec);
        if (ec) {
            why = fmt::format("cannot read the link {}: {}", path.string(), ec.message());
            return std::nullopt;
        }
        // A relative link counts from the folder that holds it, not the working directory: /a/save
        // pointing to ../b/save becomes /a/../b/save.
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    why = fmt::format("too many levels of symbolic links at {}", path.string());
    return std::nullopt;
}

// Why the thing at `target` (where `requested` leads) must not be replaced, or nothing
// when it is a regular file or absent.
std::optional<std::string> NotReplaceable(const std::filesystem::path& requested, const std::filesystem::path& target) {
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(target, ec);
    if (ec || st.type() == std::filesystem::file_type::not_found || std::filesystem::is_regular_file(st))
        return std::nullopt;
    const char* kind = std::filesystem::is_directory(st) ? "a directory"
                       : std::filesystem::is_fifo(st)    ? "a FIFO"
                       : std::filesystem::is_character_file(st) || std::filesystem::is_block_file(st) ? "a device"
                       : std::filesystem::is_socket(st)  ? "a socket"
                                                          : "not a regular file";
    if (target == requested) return fmt::format("it is {}, not a file; it is left as it is", kind);
    return fmt::format("it leads to {}, which is {}, not a file; both are left as they are", target.string(), kind);
}

}  // namespace

const FileOps& FileOps::System() {
    // Built once and kept until the program ends, so the reference used as a default argument
    // stays valid.
    static const FileOps ops{
        [](const char* p, int flags, mode_t mode) { return ::open(p, flags, mode); },
        [](int fd, const void* d, size_t n) { return ::write(fd, d, n); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char* a, const char* b) { return ::rename(a, b); },
        [](const char* p) { return ::unlink(p); },
    };
    return ops;
}

WriteResult AtomicFile::Write(const std::filesystem::path& requested, std::string_view content, const FileOps& ops) {
    // Messages name the path the caller asked for, even when links lead elsewhere.
    auto fail = [&](std::string what) { return WriteResult{false, fmt::format("cannot save {}: {}", requested.string(), what)}; };

    std::string why;
    // A rename onto a link would replace the link itself, so the real file has to be found first.
    const std::optional<std::filesystem::path> target = FollowLinks(requested, why);
    if (!target) return fail(why);
    // Checked up front because a rename would succeed over a FIFO, socket or device and remove it.
    if (auto refused = NotReplaceable(requested, *target)) return fail(*refused);
    const std::filesystem::path& path = *target;

    // A bare file name has no parent; "." stands for the working directory.
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return fail(fmt::format("cannot create folder {}: {}", dir.string(), ec.message()));

    const std::filesystem::path temp = TempPathFor(path);
    // O_EXCL makes the open fail if the name already exists, so another file's content is never
    // written over.
    const int fd = Retry([&] { return ops.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644); });
    if (fd < 0) return fail(fmt::format("cannot create {}: {}", temp.string(), SysError(errno)));

    // The message passed in is already formatted, so the close and unlink here cannot change the
    // errno it reports.
    auto abandon = [&](std::string what) {
        ops.close(fd);
        ops.unlink(temp.c_str());
        return fail(std::move(what));
    };

    const char* data = content.data();
    size_t left = content.size();
    // A write may take only part: if 4 of 10 bytes go through, the next one starts at byte 4 with
    // 6 left. Empty content skips the loop and leaves an empty file.
    while (left > 0) {
        const ssize_t n = Retry([&] { return ops.write(fd, data, left); });
        if (n < 0) return abandon(fmt::format("write failed: {}", SysError(errno)));
        // Without this stop, a write that makes no progress would repeat forever.
        if (n == 0) return abandon("write failed: no bytes written");
        data += n;
        left -= static_cast<size_t>(n);
    }
    // Must come before the rename, or a power cut could leave the final name on data that never
    // reached the disk.
    if (Retry([&] { return ops.fsync(fd); }) != 0) return abandon(fmt::format("flush to disk failed: {}", SysError(errno)));
    // A failed close can report a delayed write error: the data may not be complete.
    if (ops.close(fd) != 0) {
        const int err = errno;
        ops.unlink(temp.c_str());
        return fail(fmt::format("closing the temporary file failed: {}", SysError(err)));
    }
    if (ops.rename(temp.c_str(), path.c_str()) != 0) {
        // Kept before the unlink, which may set errno itself.
        const int err = errno;
        ops.unlink(temp.c_str());
        return fail(fmt::format("cannot replace the file: {}", SysError(err)));
    }

    // The new content is in place; sync the folder so the rename is durable too.
    const int dirFd = Retry([&] { return ops.open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
    // The rename has used up the temporary file, so there is nothing to unlink from here on.
    if (dirFd < 0) return fail(fmt::format("cannot open folder {} to sync it: {}", dir.string(), SysError(errno)));
    const int synced = Retry([&] { return ops.fsync(dirFd); });
    // Read before the close can overwrite it.
    const int err = errno;
    ops.close(dirFd);
    if (synced != 0) return fail(fmt::format("syncing folder {} failed: {}", dir.string(), SysError(err)));
    return {};
}

void AtomicFile::RemoveLeftovers(const std::filesystem::path& requested) {
    std::string why;
    const std::optional<std::filesystem::path> target = FollowLinks(requested, why);
    if (!target) return;
    const std::filesystem::path& path = *target;
    // Leaves out process id and counter, so files from any earlier run match.
    const std::string prefix = path.filename().string() + std::string(kTempMark);
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    // A missing folder ends the loop at once. The increment sets ec anew, so one file that cannot
    // be removed does not stop the rest.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind(prefix, 0) == 0) std::filesystem::remove(it->path(), ec);
}

}  // namespace engine
