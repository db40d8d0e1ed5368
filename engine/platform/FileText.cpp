#include "engine/platform/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace engine {

namespace {

// What a file of this mode is, for "is ..., not a file".
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something other than a regular file";
}

FileText Failure(FileText::Status status, std::string problem) {
    FileText r;
    r.status = status;
    r.problem = std::move(problem);
    return r;
}

FileText NotAFile(mode_t mode) { return Failure(FileText::Status::NotAFile, fmt::format("is {}, not a file", KindOf(mode))); }

FileText OpenFailure(int err) {
    if (err == ENOENT) return Failure(FileText::Status::Missing, "does not exist");
    return Failure(FileText::Status::Unreadable, fmt::format("cannot be opened: {}", std::strerror(err)));
}

}  // namespace

FileText ReadFileText(const std::filesystem::path& path, std::size_t maxBytes) {
    // Look before opening: opening a FIFO or a device can block or have effects of its own.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return OpenFailure(errno);
    if (!S_ISREG(st.st_mode)) return NotAFile(st.st_mode);

    // Non-blocking, in case something other than the file just looked at is there now.
    int fd;
    do fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return OpenFailure(errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0) return Failure(FileText::Status::Unreadable, fmt::format("cannot be read: {}", std::strerror(errno)));
    if (!S_ISREG(st.st_mode)) return NotAFile(st.st_mode);
    const auto tooLarge = [&] {
        return Failure(FileText::Status::TooLarge, fmt::format("is larger than {} bytes, far more than it should hold", maxBytes));
    };
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLarge();

    // Read until the end, sized by what fstat said but never trusting it (a file may
    // grow meanwhile, and some report no size): one byte beyond the limit is too large.
    FileText r;
    r.text.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == r.text.size()) {
            if (used > maxBytes) return tooLarge();
            r.text.resize(std::min(2 * used, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, r.text.data() + used, r.text.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failure(FileText::Status::Unreadable, fmt::format("cannot be read: {}", std::strerror(errno)));
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    r.text.resize(used);
    return r;
}

}  // namespace engine
