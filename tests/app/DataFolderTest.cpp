// The game's folders as a player's machine may leave them, through the real command
// line: something that is not a file where the save or the preferences belong, and a
// second copy of the game started on the same data folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

struct Outcome {
    int exitCode = -1;
    std::string err;
};

class DataFolderTest : public testing::Test {
protected:
    TempDir temp;
    const fs::path data = temp / "data";
    const fs::path config = temp / "config";
    const fs::path users = data / "CritterBench" / "users";
    const fs::path save = users / "UserInfo.json";

    // A headless run of `frames` frames; `timeout` turns a hang into exit code 124.
    Outcome Run(int frames, const std::string& name) {
        const fs::path err = temp / (name + ".txt");
        const std::string command = "timeout 60 '" + std::string(CB_APP_PATH) + "' --headless --frames " +
                                    std::to_string(frames) + " --data-dir '" + data.string() + "' --config-dir '" +
                                    config.string() + "' >/dev/null 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(err)};
    }

    // A copy of the game that runs until told to quit, its log in `log`.
    pid_t Start(const fs::path& log) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string dataDir = data.string(), configDir = config.string();
        std::vector<char*> argv{const_cast<char*>(CB_APP_PATH), const_cast<char*>("--headless"),
                                const_cast<char*>("--data-dir"), const_cast<char*>(dataDir.c_str()),
                                const_cast<char*>("--config-dir"), const_cast<char*>(configDir.c_str()), nullptr};
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, CB_APP_PATH, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }
    static bool InHall(const fs::path& log) {
        for (int i = 0; i < 600; ++i) {
            if (ReadFile(log).find("scene Hall entered") != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    static int ExitCodeOf(pid_t pid) {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(DataFolderTest, ASecondCopyIsRefusedAndLeavesTheFirstCopysSaveInProgressAlone) {
    const fs::path log = temp / "first.txt";
    const pid_t first = Start(log);
    ASSERT_GT(first, 0);
    ASSERT_TRUE(InHall(log)) << ReadFile(log);
    // What the first copy's interrupted or running save looks like to a start-up.
    const fs::path inProgress = users / ("UserInfo.json.tmp-" + std::to_string(first) + "-7");
    WriteFile(inProgress, "the first copy's save in progress");

    const Outcome second = Run(30, "second");
    EXPECT_EQ(second.exitCode, 1) << second.err;
    EXPECT_NE(second.err.find("critter-bench: another copy of the game (process " + std::to_string(first) +
                              ") is already using the data folder " + data.string()),
              std::string::npos)
        << second.err;
    EXPECT_EQ(second.err.find("scene Launch"), std::string::npos) << "refused before the game starts";
    EXPECT_TRUE(fs::exists(inProgress));

    // A hang-up (its terminal closed) quits the first copy as a termination request does.
    fs::remove(inProgress);
    kill(first, SIGHUP);
    EXPECT_EQ(ExitCodeOf(first), 0) << ReadFile(log);
    EXPECT_NE(ReadFile(save).find("\"CurLevel\":1"), std::string::npos);

    const Outcome after = Run(30, "after");
    EXPECT_EQ(after.exitCode, 0) << after.err;
}

TEST_F(DataFolderTest, TheLockOfACopyKilledOutrightDoesNotKeepTheNextOneOut) {
    const fs::path log = temp / "killed.txt";
    const pid_t killed = Start(log);
    ASSERT_GT(killed, 0);
    ASSERT_TRUE(InHall(log)) << ReadFile(log);
    kill(killed, SIGKILL);
    ExitCodeOf(killed);

    const Outcome next = Run(150, "next");  // frames enough for the launch to reach the hall whatever the load
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_NE(next.err.find("scene Hall entered"), std::string::npos) << next.err;
}

// Something that is not a file where the game keeps its files: the game neither waits
// (a FIFO) nor reads without end (/dev/zero); it plays, leaves the thing as it was, and
// a run whose progress never reached the disk ends with exit code 1 and says why.
struct NotAFile {
    const char* name;
    const char* where;  // "save" or "prefs"
    std::function<void(const fs::path&)> make;
};

void PrintTo(const NotAFile& c, std::ostream* os) { *os << c.name; }

const NotAFile kNotFiles[] = {
    {"save_fifo", "save", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
    {"save_directory", "save", [](const fs::path& p) { fs::create_directories(p); }},
    {"save_link_to_dev_zero", "save", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    {"users_folder_is_a_file", "save", [](const fs::path& p) {
         fs::remove(p.parent_path());
         WriteFile(p.parent_path(), "not a folder");
     }},
    {"prefs_fifo", "prefs", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
    {"prefs_link_to_dev_zero", "prefs", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
};

class DataFolderNotAFile : public DataFolderTest, public testing::WithParamInterface<NotAFile> {};

TEST_P(DataFolderNotAFile, TheGamePlaysWithoutWaitingAndSaysWhenProgressWasNotSaved) {
    fs::create_directories(users);
    fs::create_directories(config);
    const bool isSave = std::string(GetParam().where) == "save";
    const fs::path path = isSave ? save : config / "prefs.json";
    GetParam().make(path);
    std::error_code ec;
    const fs::path standing = fs::exists(fs::symlink_status(path, ec)) ? path : path.parent_path();
    const auto before = fs::symlink_status(standing, ec).type();

    const Outcome run = Run(120, GetParam().name);
    ASSERT_NE(run.exitCode, 124) << "the game hung\n" << run.err;
    EXPECT_NE(run.err.find("scene Hall entered"), std::string::npos) << run.err;
    EXPECT_EQ(fs::symlink_status(standing, ec).type(), before) << "left as it was";
    if (isSave) {
        EXPECT_EQ(run.exitCode, 1) << run.err;
        const std::string last = run.err.substr(run.err.rfind('\n', run.err.size() - 2) + 1);
        EXPECT_EQ(last.rfind("critter-bench: progress not saved: cannot save " + save.string() + ": ", 0), 0u) << last;
    } else {
        // Nothing the run did changed a setting, so nothing had to be saved there.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(fs::exists(save));
    }
}

INSTANTIATE_TEST_SUITE_P(InPlaceOfAFile, DataFolderNotAFile, testing::ValuesIn(kNotFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
