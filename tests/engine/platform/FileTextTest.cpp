/*
 * Checks what ReadFileText answers for the different things that can stand at a path: the text of
 * a regular file within the byte limit, or else a status and a phrase naming the problem. A table
 * of cases drives one parameterized test, which builds the case in a fresh folder, reads it once
 * and confirms that the entry kept its type. A separate test reads from /proc, where the reported
 * size says nothing about the content.
 */
#include "engine/platform/FileText.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

#include "TempDir.h"

using engine::FileText;
using engine::ReadFileText;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

namespace fs = std::filesystem;

// Small enough to test both sides of the edge cheaply: 16 bytes are read, 17 are refused. The
// phrase "larger than 16 bytes" in the table repeats the number, so the two must change together.
constexpr size_t kLimit = 16;

// Each case puts something at `path` and says what reading it must give.
struct Case {
    const char* name;
    // Gets the folder as well as the path, for cases that need a second entry beside the one being
    // read.
    std::function<void(const fs::path& path, const fs::path& dir)> make;
    FileText::Status status;
    const char* problem;  // part of the problem phrase ("" for a read)
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Some of these would trap a reader that opened the path without checking its type: opening a FIFO
// for reading normally waits for a writer, and /dev/zero never reaches an end.
const Case kCases[] = {
    {"regular file", [](const fs::path& p, const fs::path&) { WriteFile(p, "{\"a\":1}"); }, FileText::Status::Read, ""},
    {"file of exactly the limit", [](const fs::path& p, const fs::path&) { WriteFile(p, std::string(kLimit, 'x')); },
     FileText::Status::Read, ""},
    {"link to a regular file",
     [](const fs::path& p, const fs::path& d) {
         WriteFile(d / "elsewhere", "{\"a\":1}");
         fs::create_symlink("elsewhere", p);
     },
     FileText::Status::Read, ""},
    {"nothing", [](const fs::path&, const fs::path&) {}, FileText::Status::Missing, "does not exist"},
    {"link to nothing", [](const fs::path& p, const fs::path&) { fs::create_symlink("gone", p); },
     FileText::Status::Missing, "does not exist"},
    {"directory", [](const fs::path& p, const fs::path&) { fs::create_directory(p); }, FileText::Status::NotAFile,
     "is a directory, not a file"},
    {"FIFO", [](const fs::path& p, const fs::path&) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
     FileText::Status::NotAFile, "is a FIFO, not a file"},
    {"link to /dev/zero", [](const fs::path& p, const fs::path&) { fs::create_symlink("/dev/zero", p); },
     FileText::Status::NotAFile, "is a character device, not a file"},
    {"socket",
     [](const fs::path& p, const fs::path&) {
         const int s = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un addr{};
         addr.sun_family = AF_UNIX;
         const std::string name = p.string();
         // sun_path is a short fixed array. The strict comparison leaves room for the closing NUL,
         // which the zeroed `addr` already provides.
         ASSERT_LT(name.size(), sizeof addr.sun_path);
         std::copy(name.begin(), name.end(), addr.sun_path);
         ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
         // The entry that bind made in the folder outlives the descriptor, so a socket still
         // stands at the path.
         close(s);
     },
     FileText::Status::NotAFile, "is a socket, not a file"},
    {"file beyond the limit", [](const fs::path& p, const fs::path&) { WriteFile(p, std::string(kLimit + 1, 'x')); },
     FileText::Status::TooLarge, "larger than 16 bytes"},
    {"loop of links",
     [](const fs::path& p, const fs::path& d) {
         fs::create_symlink("other", p);
         fs::create_symlink(p.filename(), d / "other");
     },
     FileText::Status::Unreadable, "Too many levels of symbolic links"},
};

class FileTextCase : public testing::TestWithParam<Case> {};

TEST_P(FileTextCase, ReadsOnlyARegularFileWithinTheLimitAndChangesNothing) {
    // A short folder name: a socket's path must fit its address.
    TempDir dir("/tmp");
    const fs::path path = dir / "f";
    GetParam().make(path, dir.path());
    const auto before = fs::symlink_status(path).type();

    const FileText r = ReadFileText(path, kLimit);
    EXPECT_EQ(r.status, GetParam().status) << r.problem;
    EXPECT_NE(r.problem.find(GetParam().problem), std::string::npos) << r.problem;
    // Text is handed out only with a successful status; a file over the limit must not yield its
    // first 16 bytes.
    if (r.ok()) EXPECT_EQ(r.text, testing_support::ReadFile(path));
    else EXPECT_TRUE(r.text.empty());
    EXPECT_EQ(fs::symlink_status(path).type(), before) << "what stands at the path stays as it was";
}

// Turns the names into ones GoogleTest accepts: "link to /dev/zero" becomes "link_to__dev_zero".
INSTANTIATE_TEST_SUITE_P(AtThePath, FileTextCase, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// A reader that sized its buffer from the reported size would return nothing here, so reading has
// to go on until the end of the file, with the limit still applied.
TEST(FileText, AFileThatReportsNoSizeIsStillReadToItsEnd) {
    // /proc files are regular files of size 0 whose text is made as they are read.
    const FileText r = ReadFileText("/proc/self/status", 1 << 20);
    ASSERT_TRUE(r.ok()) << r.problem;
    EXPECT_NE(r.text.find("Name:"), std::string::npos);
    EXPECT_GT(r.text.size(), 100u);
}

}  // namespace
