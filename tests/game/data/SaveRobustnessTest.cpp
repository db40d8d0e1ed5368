// The save file under hostile conditions: the process killed in the middle of saving
// (at random moments and just after each step of a save), and damaged or arbitrary
// documents in place of the save file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <random>

#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include "game/data/UserDataFixture.h"
#include "game/data/UserDataJson.h"

using game::UserData;
using game::UserDataJson;
using game::UserDataManager;
using engine::FileOps;
using testing_support::ReadFile;
using testing_support::WriteFile;

namespace {

// Record number i: every field derived from i, so a mix of two records is detectable.
UserData Record(int i) {
    UserData d;
    d.CurLevel = i % 97 + 1;
    d.CoinNum = i;
    d.ResetProp = i % 5;
    d.HammerProp = i % 7;
    d.RocketProp = i % 11;
    d.PhysicalPower = i % 6;
    d.AlreadyPssTime = static_cast<float>(i % 300) + 0.25f;
    d.IsGuideFinish = i % 2 == 0;
    d.CurrentLanguage = std::string(static_cast<size_t>(i % 64), 'x');  // the length varies too
    d.HighestLevelReached = d.CurLevel + i % 13;
    return d;
}

class SaveRobustnessTest : public testing_support::UserDataFixture {};

TEST_F(SaveRobustnessTest, KillingTheGameWhileItSavesAlwaysLeavesOneWholeRecord) {
    std::mt19937 rng(20261222);
    std::uniform_int_distribution<int> delayUs(0, 4000);
    constexpr int kTrials = 1000;
    int lastSeen = 0;
    UserDataManager::UserData() = Record(0);
    ASSERT_TRUE(UserDataManager::SaveUserData());

    for (int trial = 0; trial < kTrials; ++trial) {
        const int first = lastSeen + 1;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = first;; ++i) {
                UserDataManager::UserData() = Record(i);
                UserDataManager::SaveUserData();
            }
        }
        usleep(static_cast<useconds_t>(delayUs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto onDisk = UserDataJson::Read(ReadFile(SavePath()));
        ASSERT_TRUE(onDisk) << "trial " << trial << ": the file is torn: " << ReadFile(SavePath());
        const int i = onDisk->CoinNum;
        ASSERT_TRUE(i == lastSeen || i >= first) << "trial " << trial << ": an old record came back";
        ASSERT_EQ(*onDisk, Record(i)) << "trial " << trial << ": not a record that was saved";
        lastSeen = i;
    }
    EXPECT_GT(lastSeen, 0) << "no child ever finished a save";

    // The next start finds the last record and clears the temporary files the kills left.
    UserDataManager::Reset();
    UserDataManager::LoadUserData();
    EXPECT_EQ(UserDataManager::UserData(), Record(lastSeen));
    for (const auto& e : std::filesystem::directory_iterator(SavePath().parent_path()))
        EXPECT_EQ(e.path().filename(), "UserInfo.json");
}

// The steps of a save in the order AtomicFile takes them; a child process is stopped
// dead (SIGKILL, no clean-up of any kind) just after one of them.
enum class Step { HalfWritten, Written, Synced, Closed, Renamed, FolderSynced };

struct StepCase {
    Step step;
    const char* name;
    bool newRecordExpected;  // once the rename is done the new record is the file
};

const StepCase kSteps[] = {
    {Step::HalfWritten, "HalfWritten", false}, {Step::Written, "Written", false},
    {Step::Synced, "Synced", false},           {Step::Closed, "Closed", false},
    {Step::Renamed, "Renamed", true},          {Step::FolderSynced, "FolderSynced", true},
};

[[noreturn]] void DieNow() {
    raise(SIGKILL);
    _exit(99);  // not reached
}

// System calls that kill the process right after `step`. The first fsync and close are
// the temporary file's, the second fsync is the folder's.
FileOps StopAfter(Step step, size_t contentSize) {
    const FileOps& sys = FileOps::System();
    FileOps ops = sys;
    auto written = std::make_shared<size_t>(0);
    auto fsyncs = std::make_shared<int>(0);
    switch (step) {
        case Step::HalfWritten:
            ops.write = [&sys](int fd, const void* d, size_t n) -> ssize_t {
                sys.write(fd, d, n / 2);
                DieNow();
            };
            break;
        case Step::Written:
            ops.write = [&sys, written, contentSize](int fd, const void* d, size_t n) {
                const ssize_t r = sys.write(fd, d, n);
                if (r > 0 && (*written += static_cast<size_t>(r)) == contentSize) DieNow();
                return r;
            };
            break;
        case Step::Synced:
        case Step::FolderSynced:
            ops.fsync = [&sys, fsyncs, step](int fd) {
                const int r = sys.fsync(fd);
                if (++*fsyncs == (step == Step::Synced ? 1 : 2)) DieNow();
                return r;
            };
            break;
        case Step::Closed:
            ops.close = [&sys](int fd) -> int {
                sys.close(fd);
                DieNow();
            };
            break;
        case Step::Renamed:
            ops.rename = [&sys](const char* from, const char* to) -> int {
                sys.rename(from, to);
                DieNow();
            };
            break;
    }
    return ops;
}

class SaveKilledAfterStep : public testing_support::UserDataFixture,
                            public testing::WithParamInterface<StepCase> {};

TEST_P(SaveKilledAfterStep, LeavesTheCompleteOldOrNewRecordAndTheNextStartReadsIt) {
    UserDataManager::UserData() = Record(1);
    ASSERT_TRUE(UserDataManager::SaveUserData());
    const std::string oldText = ReadFile(SavePath());
    const std::string newText = UserDataJson::Write(Record(2));

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::AtomicFile::Write(SavePath(), newText, StopAfter(GetParam().step, newText.size()));
        _exit(0);  // the save finished without being stopped: the parent fails the test
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not stopped in its save";

    EXPECT_EQ(ReadFile(SavePath()), GetParam().newRecordExpected ? newText : oldText);
    UserDataManager::Reset();
    UserDataManager::LoadUserData();
    EXPECT_EQ(UserDataManager::UserData(), Record(GetParam().newRecordExpected ? 2 : 1));
    EXPECT_TRUE(MovedAside().empty());
    for (const auto& e : std::filesystem::directory_iterator(SavePath().parent_path()))
        EXPECT_EQ(e.path().filename(), "UserInfo.json") << "a temporary file survived the next start";
}

INSTANTIATE_TEST_SUITE_P(EachStep, SaveKilledAfterStep, testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// Damaged save files. Each one is loaded as the game does at start. A file that is not
// a record must be kept aside byte for byte and the game must go on with first-start
// data and a readable save; a record with damaged members must be kept as a backup byte
// for byte and replaced by its repaired record. Runs on a memory-backed folder when there
// is one: these tests load thousands of files, and durability is not what they check.
class BadSaveFileTest : public testing_support::UserDataFixture {
protected:
    enum class Outcome { Kept, Repaired, MovedAside };

    BadSaveFileTest() : fast(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path()) {
        engine.platform().SetPaths(engine::Paths(fast / "data", fast / "config"));
        UserDataManager::FirstInitData();
        firstStart = UserDataManager::UserData();
        UserDataManager::UserData() = Record(4242);
        realSave = UserDataJson::Write(UserDataManager::UserData());
        UserDataManager::Reset();
    }

    // Loads `content` as the save file and checks what became of it.
    Outcome Load(const std::string& content) {
        std::filesystem::remove_all(SavePath().parent_path());
        WriteFile(SavePath(), content);
        UserDataManager::Reset();
        UserDataManager::LoadUserData();
        const auto aside = MovedAside();
        const auto backups = Backups();
        EXPECT_LE(aside.size() + backups.size(), 1u);
        if (!aside.empty()) {
            EXPECT_EQ(ReadFile(aside[0]), content);
            EXPECT_EQ(UserDataManager::UserData(), firstStart);
            EXPECT_EQ(ReadFile(SavePath()), UserDataJson::Write(firstStart));
            return Outcome::MovedAside;
        }
        if (!backups.empty()) {
            EXPECT_EQ(ReadFile(backups[0]), content);
            std::vector<std::string> again;
            EXPECT_EQ(UserDataJson::Read(ReadFile(SavePath()), firstStart, &again), UserDataManager::UserData());
            EXPECT_EQ(again, std::vector<std::string>{}) << "the repaired save needs no repair";
            return Outcome::Repaired;
        }
        EXPECT_EQ(ReadFile(SavePath()), content);
        return Outcome::Kept;
    }

    testing_support::TempDir fast;
    UserData firstStart;
    std::string realSave;
};

TEST_F(BadSaveFileTest, EveryTruncationIsMovedAside) {
    for (size_t n = 0; n < realSave.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Load(realSave.substr(0, n)), Outcome::MovedAside);
        if (HasFailure()) return;
    }
}

TEST_F(BadSaveFileTest, RandomByteFlipsLoadAsARecordInRangeAreRepairedOrAreMovedAside) {
    std::mt19937 rng(14);
    std::uniform_int_distribution<size_t> at(0, realSave.size() - 1);
    std::uniform_int_distribution<int> bits(1, 255);
    constexpr int kFlips = 10000;
    std::map<Outcome, int> outcomes;
    for (int trial = 0; trial < kFlips; ++trial) {
        std::string damaged = realSave;
        damaged[at(rng)] ^= static_cast<char>(bits(rng));
        SCOPED_TRACE(damaged);
        const Outcome outcome = Load(damaged);
        ++outcomes[outcome];
        if (outcome != Outcome::MovedAside) {
            const UserData& d = UserDataManager::UserData();
            EXPECT_GE(d.CurLevel, 1);
            EXPECT_GE(d.HighestLevelReached, d.CurLevel);
            EXPECT_TRUE(d.CoinNum >= 0 && d.CoinNum <= UserData::kMaxStock);
            EXPECT_TRUE(d.PhysicalPower >= 0 && d.PhysicalPower <= 5);
            EXPECT_TRUE(d.AlreadyPssTime >= 0.0f && d.AlreadyPssTime <= 300.0f);
        }
        if (HasFailure()) return;
    }
    // Most flips break the syntax; a flipped digit or letter case still reads, and a
    // flipped name or a value of another type is repaired.
    EXPECT_GT(outcomes[Outcome::MovedAside], kFlips / 2);
    EXPECT_GT(outcomes[Outcome::Kept], 0);
    EXPECT_GT(outcomes[Outcome::Repaired], 0);
}

TEST_F(BadSaveFileTest, FilesThatAreNotAFlatUtf8RecordAreMovedAside) {
    std::string utf16 = "\xFF\xFE";
    for (char c : realSave) utf16 += std::string{c, '\0'};
    std::string deepMember = realSave;
    deepMember.insert(1, "\"Extra\":" + std::string(UserDataJson::kMaxDepth, '[') +
                             std::string(UserDataJson::kMaxDepth, ']') + ",");
    const std::pair<const char*, std::string> cases[] = {
        {"100000 opening brackets", std::string(100000, '[')},
        {"100000 nested objects", [] {
             std::string s;
             for (int i = 0; i < 100000; ++i) s += "{\"a\":";
             return s;
         }()},
        {"a member nested past the limit", deepMember},
        {"UTF-16 with a byte order mark", utf16},
        {"a Latin-1 letter in a string", "{\"CurLevel\":3,\"CurrentLanguage\":\"Fran\xE7" "ais\"}"},
        {"an overlong encoding", "{\"CurLevel\":3,\"CurrentLanguage\":\"\xC0\xAF\"}"},
        {"a lone surrogate escape", R"({"CurLevel":3,"CurrentLanguage":"\ud800"})"},
        {"a byte that starts no character", "\x80" + realSave},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Load(content), Outcome::MovedAside);
    }
}

TEST_F(BadSaveFileTest, NestingUpToTheLimitInAnUnknownMemberIsIgnored) {
    const int inner = UserDataJson::kMaxDepth - 1;  // the record itself is the first level
    std::string deep = realSave;
    deep.insert(1, "\"Extra\":" + std::string(inner, '[') + std::string(inner, ']') + ",");
    EXPECT_EQ(Load(deep), Outcome::Kept);
    EXPECT_EQ(UserDataManager::UserData(), Record(4242));
}

// Every document of the JSON parsing test suite as the save file: loading never crashes
// or hangs, and afterwards the game has a readable save and in-range values; a document
// that is not a record is kept aside byte for byte, an object that is one only in part
// is kept as the backup of its repair.
TEST_F(BadSaveFileTest, EveryJsonTestSuiteDocumentAsTheSaveFileLoads) {
    const std::filesystem::path suite = "/work/shared/testdata/JSONTestSuite/test_parsing";
    if (!std::filesystem::is_directory(suite)) GTEST_SKIP() << "no JSON test suite at " << suite;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(suite)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_GT(files.size(), 300u);

    std::map<Outcome, int> outcomes;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        ++outcomes[Load(ReadFile(file))];
        const auto& d = UserDataManager::UserData();
        EXPECT_GE(d.CurLevel, 1);
        EXPECT_GE(d.CoinNum, 0);
        EXPECT_TRUE(d.PhysicalPower >= 0 && d.PhysicalPower <= 5);
    }
    EXPECT_GT(outcomes[Outcome::Repaired], 0);
    EXPECT_GT(outcomes[Outcome::MovedAside], 200);
}

}  // namespace
