// The save file under hostile conditions: the process killed in the middle of saving,
// and arbitrary (valid and invalid) JSON documents in place of the save file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include <gtest/gtest.h>

#include "game/data/UserDataFixture.h"
#include "game/data/UserDataJson.h"

using game::UserData;
using game::UserDataJson;
using game::UserDataManager;
using testing_support::ReadFile;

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
    return d;
}

class SaveRobustnessTest : public testing_support::UserDataFixture {};

TEST_F(SaveRobustnessTest, KillingTheGameWhileItSavesAlwaysLeavesOneWholeRecord) {
    std::mt19937 rng(20261222);
    std::uniform_int_distribution<int> delayUs(0, 10000);
    constexpr int kTrials = 200;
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

// Every document of the JSON parsing test suite as the save file: loading never crashes
// or hangs, and afterwards the game has a readable save and in-range values; a document
// that is not a record is kept aside byte for byte.
TEST_F(SaveRobustnessTest, EveryJsonTestSuiteDocumentAsTheSaveFileLoads) {
    const std::filesystem::path suite = "/work/shared/testdata/JSONTestSuite/test_parsing";
    if (!std::filesystem::is_directory(suite)) GTEST_SKIP() << "no JSON test suite at " << suite;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(suite)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_GT(files.size(), 300u);

    int kept = 0, movedAside = 0;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string content = ReadFile(file);
        std::filesystem::remove_all(SavePath().parent_path());
        testing_support::WriteFile(SavePath(), content);
        UserDataManager::Reset();

        UserDataManager::LoadUserData();

        const auto& d = UserDataManager::UserData();
        EXPECT_GE(d.CurLevel, 1);
        EXPECT_GE(d.CoinNum, 0);
        EXPECT_TRUE(d.PhysicalPower >= 0 && d.PhysicalPower <= 5);
        const auto aside = MovedAside();
        if (aside.empty()) {
            ++kept;
            EXPECT_EQ(ReadFile(SavePath()), content);
        } else {
            ++movedAside;
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(ReadFile(aside[0]), content);
            EXPECT_TRUE(UserDataJson::Read(ReadFile(SavePath())));
        }
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(movedAside, 200);
}

}  // namespace
