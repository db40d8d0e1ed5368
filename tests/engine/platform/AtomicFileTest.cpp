/*
 * Checks that AtomicFile::Write replaces a file's content as a whole, and that a failure up to and
 * including the rename leaves the old content in place. The tests use real files in a temporary
 * folder. To provoke a failure they copy the system's FileOps, replace one entry and pass the copy
 * to Write. One parameterized suite runs the faults in kFaults against an existing file; another
 * puts something other than a regular file at the path. Counting the folder's entries afterwards
 * shows whether a temporary file stayed behind.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include <gtest/gtest.h>

#include "TempDir.h"

using engine::AtomicFile;
using engine::FileOps;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

// Counts direct entries of any type, links and folders included, without descending. A missing
// folder makes directory_iterator throw, so it fails the test instead of counting as zero.
size_t FileCount(const std::filesystem::path& dir) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

TEST(AtomicFile, WritesContentAndLeavesNoTemporaryFile) {
    TempDir dir;
    const auto target = dir / "sub" / "data.json";
    // Folder `sub` does not exist yet, so this write has to create it; the next one replaces an
    // existing file.
    ASSERT_TRUE(AtomicFile::Write(target, "first"));
    ASSERT_TRUE(AtomicFile::Write(target, "second, longer"));
    EXPECT_EQ(ReadFile(target), "second, longer");
    EXPECT_EQ(FileCount(target.parent_path()), 1u);
}

TEST(AtomicFile, CompletesShortWrites) {
    TempDir dir;
    FileOps ops = FileOps::System();
    int calls = 0;
    // Hands on at most three bytes per call, so Write must loop and advance by the count returned.
    // The 22 bytes of text need eight calls: seven of three bytes and one of one.
    ops.write = [&](int fd, const void* d, size_t n) {
        ++calls;
        return FileOps::System().write(fd, d, n < 3 ? n : 3);
    };
    const std::string text = "a record of ten bytes+";
    ASSERT_TRUE(AtomicFile::Write(dir / "f", text, ops));
    EXPECT_EQ(ReadFile(dir / "f"), text);
    EXPECT_GT(calls, 5);
}

// Each case makes one system call fail; the old file must survive byte for byte, the
// failure must be reported with the system's reason, and no temporary file may remain.
struct Fault {
    // Shown in failure output and, with other characters turned into '_', used as the test's name,
    // so it must stay unique after that change.
    const char* name;
    // A plain function pointer, so the lambda given here cannot capture; state that a fault needs
    // between calls is created inside it.
    void (*inject)(FileOps&);
    // A fragment searched for in the error, case included. Mostly it is the system's text for the
    // errno the fault sets; "write of nothing" sets none, so there the words have to come from
    // Write itself.
    const char* reason;
};

// Write, fsync and rename each fail with more than one errno, so a fixed message per call would
// not pass: the reason has to follow errno.
const Fault kFaults[] = {
    {"open", [](FileOps& o) { o.open = [](const char*, int, mode_t) { errno = EACCES; return -1; }; },
     "Permission denied"},
    {"write", [](FileOps& o) { o.write = [](int, const void*, size_t) -> ssize_t { errno = ENOSPC; return -1; }; },
     "No space left"},
    {"short write then disk full",
     [](FileOps& o) {
         // The flag sits behind a shared_ptr because a lambda's captures are const when it is
         // called, and because copies of the function must share one flag. The first call really
         // writes two bytes, so the temporary file is partly filled when the second call fails.
         o.write = [first = std::make_shared<bool>(true)](int fd, const void* d, size_t) -> ssize_t {
             if (*first) {
                 *first = false;
                 return FileOps::System().write(fd, d, 2);
             }
             errno = ENOSPC;
             return -1;
         };
     },
     "No space left"},
    {"write of nothing", [](FileOps& o) { o.write = [](int, const void*, size_t) -> ssize_t { return 0; }; },
     "no bytes written"},
    {"fsync", [](FileOps& o) { o.fsync = [](int) { errno = EIO; return -1; }; }, "Input/output error"},
    {"write I/O error", [](FileOps& o) { o.write = [](int, const void*, size_t) -> ssize_t { errno = EIO; return -1; }; },
     "Input/output error"},
    {"fsync disk full", [](FileOps& o) { o.fsync = [](int) { errno = ENOSPC; return -1; }; }, "No space left"},
    {"close",
     [](FileOps& o) {
         o.close = [](int fd) {
             // The descriptor is really closed so that the test does not leak it. errno is set
             // after that, since the real close may change it.
             FileOps::System().close(fd);
             errno = EDQUOT;
             return -1;
         };
     },
     "quota"},
    {"rename", [](FileOps& o) { o.rename = [](const char*, const char*) { errno = EXDEV; return -1; }; },
     "cross-device"},
    {"rename I/O error", [](FileOps& o) { o.rename = [](const char*, const char*) { errno = EIO; return -1; }; },
     "Input/output error"},
    {"rename disk full", [](FileOps& o) { o.rename = [](const char*, const char*) { errno = ENOSPC; return -1; }; },
     "No space left"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Fault;
// without it a failure would print the struct's raw bytes.
void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

class AtomicFileFault : public testing::TestWithParam<Fault> {};

TEST_P(AtomicFileFault, KeepsOldFileAndReportsTheReason) {
    TempDir dir;
    const auto target = dir / "UserInfo.json";
    // The explicit length keeps what follows the NUL: ten bytes up to the newline, the NUL, then
    // six more make 17. Without it the string would end after ten bytes.
    const std::string old = std::string("{\"old\":1}\n\0binary", 17);
    WriteFile(target, old);
    FileOps ops = FileOps::System();
    // Comes after the old file is written, and changes only this local copy of the calls.
    GetParam().inject(ops);

    const auto result = AtomicFile::Write(target, "{\"new\":2}", ops);

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(target.string()), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(GetParam().reason), std::string::npos) << result.error;
    EXPECT_EQ(ReadFile(target), old);
    EXPECT_EQ(FileCount(dir.path()), 1u) << "temporary file left behind";
}

// GoogleTest allows only letters, digits and underscores in these names, so "short write then disk
// full" becomes "short_write_then_disk_full".
INSTANTIATE_TEST_SUITE_P(EachCall, AtomicFileFault, testing::ValuesIn(kFaults), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

// Here a failed result does not mean that the old content survived: the folder is synced after the
// rename, so the new file is already visible when the error is reported.
TEST(AtomicFile, ReportsAFailedFolderSyncAfterTheNewContentIsInPlace) {
    TempDir dir;
    FileOps ops = FileOps::System();
    // The first fsync is the temporary file's and goes through to the system; only the second one
    // fails.
    ops.fsync = [calls = std::make_shared<int>(0)](int fd) {
        if (++*calls == 2) {  // the folder's sync
            errno = EIO;
            return -1;
        }
        return FileOps::System().fsync(fd);
    };
    const auto result = AtomicFile::Write(dir / "f", "new", ops);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("syncing folder"), std::string::npos) << result.error;
    EXPECT_EQ(ReadFile(dir / "f"), "new");
}

TEST(AtomicFile, ReportsAFolderThatCannotBeCreated) {
    TempDir dir;
    // A regular file occupies the name of the parent folder, so the write has to stop before there
    // is any place for a temporary file.
    WriteFile(dir / "blocker", "a file where a folder should be");
    const auto result = AtomicFile::Write(dir / "blocker" / "f", "x");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("cannot create folder"), std::string::npos) << result.error;
}

TEST(AtomicFile, WritesThroughLinksToTheFileTheyLeadToAndKeepsTheLinks) {
    TempDir dir;
    const auto real = dir / "cloud" / "save.json";
    WriteFile(real, "old");
    std::filesystem::create_directories(dir / "game");
    // Relative targets are resolved from the folder holding the link, so this one leads from
    // `game` to cloud/save.json.
    std::filesystem::create_symlink("../cloud/save.json", dir / "game" / "hop");
    std::filesystem::create_symlink("hop", dir / "game" / "save.json");  // a chain of two relative links

    ASSERT_TRUE(AtomicFile::Write(dir / "game" / "save.json", "new"));
    EXPECT_EQ(ReadFile(real), "new");
    // Renaming over the given path would have replaced the link with a plain file, so Write has to
    // follow the chain first.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "game" / "save.json"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "game" / "hop"));
    EXPECT_EQ(FileCount(dir / "cloud"), 1u) << "the temporary file went where the file is, and is gone";
    EXPECT_EQ(FileCount(dir / "game"), 2u);

    // A link to a file not made yet makes it there.
    std::filesystem::create_symlink("../cloud/later.json", dir / "game" / "later.json");
    ASSERT_TRUE(AtomicFile::Write(dir / "game" / "later.json", "made"));
    EXPECT_EQ(ReadFile(dir / "cloud" / "later.json"), "made");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "game" / "later.json"));

    // Leftovers of a crashed write are looked for beside the file, not beside the link.
    WriteFile(dir / "cloud" / "save.json.tmp-1-0", "half");
    AtomicFile::RemoveLeftovers(dir / "game" / "save.json");
    EXPECT_FALSE(std::filesystem::exists(dir / "cloud" / "save.json.tmp-1-0"));
    EXPECT_EQ(ReadFile(real), "new");
}

// Only a regular file is ever replaced: whatever else stands at the path is refused
// with a reason and left exactly as it was.
struct NotAFile {
    const char* name;
    // Returns void because ASSERT_EQ, used by the FIFO case, needs a function that returns
    // nothing.
    void (*make)(const std::filesystem::path&);
    const char* reason;
};

void PrintTo(const NotAFile& c, std::ostream* os) { *os << c.name; }

const NotAFile kNotFiles[] = {
    {"directory", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); },
     "it is a directory, not a file"},
    {"fifo", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "is a FIFO, not a file"},
    {"link_to_a_device", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/null", p); },
     "leads to /dev/null, which is a device, not a file"},
    {"loop_of_links",
     [](const std::filesystem::path& p) {
         // Two links that name each other: save.json leads to save.json-b and back.
         std::filesystem::create_symlink(p.filename().string() + "-b", p);
         std::filesystem::create_symlink(p.filename(), p.string() + "-b");
     },
     "too many levels of symbolic links"},
};

class AtomicFileNotAFile : public testing::TestWithParam<NotAFile> {};

TEST_P(AtomicFileNotAFile, IsRefusedAndLeftAsItIs) {
    TempDir dir;
    const auto path = dir / "save.json";
    GetParam().make(path);
    // symlink_status looks at the entry itself, so for the link cases this records "link" and not
    // the type of the target.
    const auto before = std::filesystem::symlink_status(path).type();
    // Counted after the setup, because the loop case makes two entries and the others one.
    const size_t entries = FileCount(dir.path());

    const auto result = AtomicFile::Write(path, "record");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("cannot save " + path.string()), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(GetParam().reason), std::string::npos) << result.error;
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), before);
    EXPECT_EQ(FileCount(dir.path()), entries) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(AtThePath, AtomicFileNotAFile, testing::ValuesIn(kNotFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
