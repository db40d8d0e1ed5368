#pragma once
// Reads the whole text of a file without trusting what stands at its path. A save, the
// preferences or a tool's input may be anything a damaged device or a careless hand
// left there: a FIFO (opening it would wait for a writer for ever), a directory, a link
// to a device such as /dev/zero (reading it would never end), or a file far larger
// than it should be. Only a regular file (after following links) of at most `maxBytes`
// is read; anything else is reported at once, and nothing is ever changed on disk.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct FileText {
    enum class Status {
        Read,        // `text` holds the whole file
        Missing,     // nothing at the path (or a link to nothing)
        NotAFile,    // a directory, FIFO, device or socket
        TooLarge,    // a regular file longer than the limit
        Unreadable,  // it could not be opened or read (permissions, a loop of links, I/O)
    };
    Status status = Status::Read;
    std::string text;
    // For every status but Read: what is wrong, as a phrase that follows the file's
    // name ("is a FIFO, not a file", "cannot be opened: Permission denied").
    std::string problem;

    bool ok() const { return status == Status::Read; }
};

FileText ReadFileText(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace engine
