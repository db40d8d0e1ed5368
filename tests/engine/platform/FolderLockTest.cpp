/*
 * Checks that one running copy at a time can hold a data folder, and that the hold ends with its
 * holder. Acquire gives null and a refusal text when the folder is taken, an object with held()
 * true when it got the lock, and an object with held() false when no lock file can be made. The
 * takeover test forks a real second process, because only a killed process shows that a leftover
 * file does not count as a lock.
 */
#include "engine/platform/FolderLock.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/core/Log.h"

using engine::FolderLock;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

TEST(FolderLock, OneHolderAtATimeAndTheRefusalNamesTheHolderAndTheFolder) {
    TempDir dir;
    const auto folder = dir / "data";
    std::string refusal;
    auto first = FolderLock::Acquire(folder, &refusal);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->held());
    EXPECT_TRUE(std::filesystem::exists(folder / FolderLock::kFileName)) << "the folder is made for it";

    // Both attempts come from this process, so the lock must also exclude its own process, and the
    // refusal names our own process id.
    EXPECT_EQ(FolderLock::Acquire(folder, &refusal), nullptr);
    EXPECT_NE(refusal.find("another copy of the game (process " + std::to_string(getpid()) + ")"), std::string::npos)
        << refusal;
    EXPECT_NE(refusal.find(folder.string()), std::string::npos) << refusal;

    first.reset();
    EXPECT_NE(FolderLock::Acquire(folder, &refusal), nullptr) << "released with its holder";
    EXPECT_NE(FolderLock::Acquire(dir / "other", &refusal), nullptr) << "another folder is another lock";
}

// A copy killed outright leaves its lock file behind; the lock itself died with it.
TEST(FolderLock, TheLockFileOfAKilledCopyIsTakenOver) {
    TempDir dir;
    // The child reports through this pipe once it has tried the lock; otherwise the parent might
    // get there first.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string refusal;
        auto lock = FolderLock::Acquire(dir.path(), &refusal);
        // A failure is sent as 'n' so that the parent's read returns and the test fails instead of
        // waiting.
        const char held = lock ? 'y' : 'n';
        // _exit skips the destructors and exit handlers that the child inherited from the test
        // program.
        if (write(ready[1], &held, 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    std::string refusal;
    EXPECT_EQ(FolderLock::Acquire(dir.path(), &refusal), nullptr);
    EXPECT_NE(refusal.find("(process " + std::to_string(child) + ")"), std::string::npos) << refusal;

    kill(child, SIGKILL);
    // kill only sends the signal. Waiting makes sure the child is gone, and its descriptors with
    // it, before the lock is tried again.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    ASSERT_TRUE(std::filesystem::exists(dir / FolderLock::kFileName));
    auto next = FolderLock::Acquire(dir.path(), &refusal);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->held());
    // The new holder's process id has replaced the child's in the file.
    EXPECT_EQ(testing_support::ReadFile(dir / FolderLock::kFileName), std::to_string(getpid()) + "\n");
}

// Nothing can be saved where no lock file can be made either: play is not refused.
TEST(FolderLock, AFolderThatCannotHoldTheLockFileIsNotRefusedButWarnedAbout) {
    TempDir dir;
    WriteFile(dir / "data", "a file where the folder should be");
    std::vector<std::string> warnings;
    engine::log::Capture cap([&](auto level, const std::string& line) {
        if (level == spdlog::level::warn) warnings.push_back(line);
    });
    std::string refusal;
    auto lock = FolderLock::Acquire(dir / "data", &refusal);
    ASSERT_NE(lock, nullptr);
    // A non-null result alone does not prove the lock is held; held() tells the two cases apart.
    EXPECT_FALSE(lock->held());
    EXPECT_TRUE(refusal.empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("cannot lock the data folder"), std::string::npos) << warnings[0];
}

}  // namespace
