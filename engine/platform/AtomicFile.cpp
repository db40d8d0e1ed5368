#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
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
        if (!(r == -1 && errno == EINTR)) return r;
    }
}

constexpr std::string_view kTempMark = ".tmp-";

std::filesystem::path TempPathFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.string() + fmt::format("{}{}-{}", kTempMark, static_cast<long>(::getpid()), counter++);
}

}  // namespace

const FileOps& FileOps::System() {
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

WriteResult AtomicFile::Write(const std::filesystem::path& path, std::string_view content, const FileOps& ops) {
    auto fail = [&](std::string what) { return WriteResult{false, fmt::format("cannot save {}: {}", path.string(), what)}; };

    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return fail(fmt::format("cannot create folder {}: {}", dir.string(), ec.message()));

    const std::filesystem::path temp = TempPathFor(path);
    const int fd = Retry([&] { return ops.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644); });
    if (fd < 0) return fail(fmt::format("cannot create {}: {}", temp.string(), SysError(errno)));

    auto abandon = [&](std::string what) {
        ops.close(fd);
        ops.unlink(temp.c_str());
        return fail(std::move(what));
    };

    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t n = Retry([&] { return ops.write(fd, data, left); });
        if (n < 0) return abandon(fmt::format("write failed: {}", SysError(errno)));
        if (n == 0) return abandon("write failed: no bytes written");
        data += n;
        left -= static_cast<size_t>(n);
    }
    if (Retry([&] { return ops.fsync(fd); }) != 0) return abandon(fmt::format("flush to disk failed: {}", SysError(errno)));
    // A failed close can report a delayed write error: the data may not be complete.
    if (ops.close(fd) != 0) {
        const int err = errno;
        ops.unlink(temp.c_str());
        return fail(fmt::format("closing the temporary file failed: {}", SysError(err)));
    }
    if (ops.rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ops.unlink(temp.c_str());
        return fail(fmt::format("cannot replace the file: {}", SysError(err)));
    }

    // The new content is in place; sync the folder so the rename is durable too.
    const int dirFd = Retry([&] { return ops.open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
    if (dirFd < 0) return fail(fmt::format("cannot open folder {} to sync it: {}", dir.string(), SysError(errno)));
    const int synced = Retry([&] { return ops.fsync(dirFd); });
    const int err = errno;
    ops.close(dirFd);
    if (synced != 0) return fail(fmt::format("syncing folder {} failed: {}", dir.string(), SysError(err)));
    return {};
}

void AtomicFile::RemoveLeftovers(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + std::string(kTempMark);
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind(prefix, 0) == 0) std::filesystem::remove(it->path(), ec);
}

}  // namespace engine
