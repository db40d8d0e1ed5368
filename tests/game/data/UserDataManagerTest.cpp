#include "game/data/UserDataManager.h"

#include <gtest/gtest.h>

#include "game/data/UserDataFixture.h"
#include "game/data/UserDataJson.h"

using game::DateTime;
using game::UserData;
using game::UserDataJson;
using game::UserDataManager;
using testing_support::ReadFile;
using testing_support::Warnings;
using testing_support::WriteFile;

namespace {

constexpr const char* kFirstStart =
    "{\"CurLevel\":1,\"CoinNum\":0,\"ResetProp\":1,\"HammerProp\":1,\"RocketProp\":1,\"PhysicalPower\":5,"
    "\"DateTime\":\"0001-01-01T00:00:00\",\"AlreadyPssTime\":0.0,\"IsHammerUnlock\":false,\"IsRocketUnlock\":false,"
    "\"IsGuideFinish\":false,\"CurrentLanguage\":\"English\",\"ReportFirstEnter\":false}";

class UserDataManagerTest : public testing_support::UserDataFixture {};

TEST_F(UserDataManagerTest, FirstStartWritesTheFirstStartFileByteForByte) {
    UserDataManager::LoadUserData();
    EXPECT_EQ(SavePath(), dir / "data" / "CritterBench" / "users" / "UserInfo.json");
    EXPECT_EQ(ReadFile(SavePath()), kFirstStart);
    EXPECT_EQ(UserDataManager::UserData().CurLevel, 1);
    EXPECT_EQ(UserDataManager::UserData().PhysicalPower, 5);
}

TEST_F(UserDataManagerTest, FirstStartTakesTheLanguageFromItsSource) {
    UserDataManager::SetLanguageSource([] { return std::optional<std::string>("Chinese (Simplified)"); });
    UserDataManager::LoadUserData();
    EXPECT_NE(ReadFile(SavePath()).find("\"CurrentLanguage\":\"Chinese (Simplified)\""), std::string::npos);
}

TEST_F(UserDataManagerTest, AFileWrittenByTheGameReadsBackEqual) {
    UserDataManager::LoadUserData();
    auto& d = UserDataManager::UserData();
    d.CurLevel = 17;
    d.CoinNum = 12345;
    d.ResetProp = 0;
    d.HammerProp = 3;
    d.RocketProp = 2;
    d.IsGuideFinish = d.IsHammerUnlock = d.ReportFirstEnter = true;
    d.CurrentLanguage = "简体 \"中文\"\\";
    UserDataManager::SetTime(DateTime::LocalFromTimePoint(wall->Now() + std::chrono::microseconds(123457)), 299.9f);
    const UserData saved = d;

    UserDataManager::Reset();
    UserDataManager::LoadUserData();
    EXPECT_EQ(UserDataManager::UserData(), saved);
    EXPECT_EQ(ReadFile(SavePath()), UserDataJson::Write(saved)) << "loading does not rewrite a good file";
}

TEST_F(UserDataManagerTest, ReadsMembersInAnyCaseAndOrderIgnoringOthersAndLeavingMissingOnesAtZero) {
    WriteFile(SavePath(), R"({"extra":{"a":[1,2]},"coinnum":120,"CURLEVEL":7,"isGuideFinish":true,)"
                          R"("dateTime":"2024-03-09T10:20:30Z","alreadypsstime":12})");
    Warnings w;
    UserDataManager::LoadUserData();
    const auto& d = UserDataManager::UserData();
    EXPECT_EQ(d.CurLevel, 7);
    EXPECT_EQ(d.CoinNum, 120);
    EXPECT_TRUE(d.IsGuideFinish);
    EXPECT_EQ(d.AlreadyPssTime, 12.0f);
    EXPECT_EQ(d.DateTime.ToString(), "2024-03-09T10:20:30Z");
    EXPECT_EQ(d.PhysicalPower, 0) << "a missing member is zero, not its first-start value";
    EXPECT_EQ(d.ResetProp, 0);
    EXPECT_FALSE(d.CurrentLanguage.has_value());
    EXPECT_TRUE(w.lines.empty());
}

// Files that exist but are not a record: moved aside with one warning naming both
// files, and the game goes on with first-start data.
TEST_F(UserDataManagerTest, UnreadableFileIsMovedAsideAndTheGameStartsFresh) {
    const std::string truncated = std::string(kFirstStart).substr(0, 60);
    for (const std::string& bad : {std::string(), truncated, std::string("not json"), std::string("[1,2]"),
                                  std::string("null"), std::string(R"({"CurLevel":"three"})"),
                                  std::string(R"({"CoinNum":1.5})"), std::string(R"({"CoinNum":1e20})"),
                                  std::string(R"({"DateTime":"yesterday"})"), std::string(R"({"IsGuideFinish":1})"),
                                  std::string(R"({"CurrentLanguage":5})"), std::string("\xEF\xBB\xBF"),
                                  std::string("{\"CurrentLanguage\":\"\xff\"}")}) {
        SCOPED_TRACE(bad);
        std::filesystem::remove_all(SavePath().parent_path());
        WriteFile(SavePath(), bad);
        UserDataManager::Reset();
        Warnings w;
        UserDataManager::LoadUserData();

        const auto aside = MovedAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), bad) << "the player keeps the old file";
        EXPECT_EQ(aside[0].filename().string(), "UserInfo.json.corrupt-" + [&] {
            const std::time_t t = std::chrono::system_clock::to_time_t(wall->Now());
            std::tm tm{};
            localtime_r(&t, &tm);
            char buf[32];
            std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
            return std::string(buf);
        }());
        ASSERT_EQ(w.lines.size(), 1u);
        EXPECT_NE(w.lines[0].find(SavePath().string()), std::string::npos) << w.lines[0];
        EXPECT_NE(w.lines[0].find(aside[0].string()), std::string::npos) << w.lines[0];
        EXPECT_EQ(ReadFile(SavePath()), kFirstStart);
        EXPECT_EQ(UserDataManager::UserData().CurLevel, 1);
    }
}

TEST_F(UserDataManagerTest, ValuesNoPlayCanProduceAreClampedWithOneWarningPerMember) {
    WriteFile(SavePath(), R"({"CurLevel":-4,"CoinNum":-50,"ResetProp":-1,"HammerProp":2,"RocketProp":-7,)"
                          R"("PhysicalPower":9})");
    Warnings w;
    UserDataManager::LoadUserData();
    const auto& d = UserDataManager::UserData();
    EXPECT_EQ(d.CurLevel, 1);
    EXPECT_EQ(d.CoinNum, 0);
    EXPECT_EQ(d.ResetProp, 0);
    EXPECT_EQ(d.HammerProp, 2);
    EXPECT_EQ(d.RocketProp, 0);
    EXPECT_EQ(d.PhysicalPower, 5);
    ASSERT_EQ(w.lines.size(), 5u);
    for (const char* member : {"CurLevel", "CoinNum", "ResetProp", "RocketProp", "PhysicalPower"})
        EXPECT_EQ(std::count_if(w.lines.begin(), w.lines.end(),
                                [&](const std::string& l) { return l.find(member) != std::string::npos; }),
                  1)
            << member;
    EXPECT_TRUE(MovedAside().empty());

    WriteFile(SavePath(), R"({"CurLevel":0,"PhysicalPower":-1})");
    UserDataManager::LoadUserData();
    EXPECT_EQ(UserDataManager::UserData().CurLevel, 1) << "a missing or zero level becomes 1";
    EXPECT_EQ(UserDataManager::UserData().PhysicalPower, 0);
}

TEST_F(UserDataManagerTest, LevelIsClampedOnceTheLevelCountIsKnown) {
    WriteFile(SavePath(), R"({"CurLevel":35})");
    UserDataManager::LoadUserData();
    Warnings w;
    UserDataManager::ClampCurLevel(40);
    EXPECT_EQ(UserDataManager::UserData().CurLevel, 35);
    EXPECT_TRUE(w.lines.empty());
    UserDataManager::ClampCurLevel(20);
    EXPECT_EQ(UserDataManager::UserData().CurLevel, 20);
    ASSERT_EQ(w.lines.size(), 1u);
    EXPECT_NE(w.lines[0].find("CurLevel"), std::string::npos);
}

TEST_F(UserDataManagerTest, ChangesFollowTheirRangeRulesAndOnlyAcceptedOnesSave) {
    UserDataManager::LoadUserData();
    auto& d = UserDataManager::UserData();
    auto saved = [&] { return std::filesystem::exists(SavePath()); };
    auto forget = [&] { std::filesystem::remove(SavePath()); };

    d.CoinNum = 300;
    forget();
    EXPECT_FALSE(UserDataManager::OnCoinNumChange(-500));
    EXPECT_EQ(d.CoinNum, 300);
    EXPECT_FALSE(saved());
    d.CoinNum = 800;
    EXPECT_TRUE(UserDataManager::OnCoinNumChange(-500));
    EXPECT_EQ(d.CoinNum, 300);
    EXPECT_TRUE(saved());
    d.CoinNum = std::numeric_limits<int>::max();
    EXPECT_FALSE(UserDataManager::OnCoinNumChange(1)) << "no wrap-around";

    d.CurLevel = 20;
    UserDataManager::OnPassCurLevel(20, 1);
    EXPECT_EQ(d.CurLevel, 20);
    d.CurLevel = 1;
    UserDataManager::OnPassCurLevel(20, -1);
    EXPECT_EQ(d.CurLevel, 1);
    UserDataManager::OnPassCurLevel(20, 3);
    EXPECT_EQ(d.CurLevel, 4);

    d.PhysicalPower = 5;
    forget();
    EXPECT_FALSE(UserDataManager::OnPhysicalPowerChange(1));
    d.PhysicalPower = 0;
    EXPECT_FALSE(UserDataManager::OnPhysicalPowerChange(-1));
    EXPECT_FALSE(saved());
    EXPECT_TRUE(UserDataManager::OnPhysicalPowerChange(2));
    EXPECT_EQ(d.PhysicalPower, 2);

    const UserData before = d;
    forget();
    UserDataManager::OnPropNumChange(4, 1);
    EXPECT_EQ(d, before);
    EXPECT_TRUE(saved()) << "an unknown prop type still writes the file";
    UserDataManager::OnPropNumChange(2, 3);
    UserDataManager::OnPropNumChange(3, -1);
    EXPECT_EQ(UserDataManager::GetPropNum(1), 1);
    EXPECT_EQ(UserDataManager::GetPropNum(2), 4);
    EXPECT_EQ(UserDataManager::GetPropNum(3), 0);
    EXPECT_EQ(UserDataManager::GetPropNum(0), 0);
    EXPECT_EQ(UserDataJson::Read(ReadFile(SavePath())), d);
}

TEST_F(UserDataManagerTest, FailedWriteIsReportedKeptInMemoryAndRetriedAtTheNextSave) {
    UserDataManager::LoadUserData();
    const auto users = SavePath().parent_path();
    std::filesystem::rename(users, dir / "users-away");
    WriteFile(users, "a file where the folder should be");

    EXPECT_TRUE(UserDataManager::OnCoinNumChange(100)) << "the change itself is accepted";
    EXPECT_EQ(UserDataManager::UserData().CoinNum, 100);
    EXPECT_TRUE(UserDataManager::saveFailed());
    EXPECT_FALSE(UserDataManager::SaveUserData().ok);

    std::filesystem::remove(users);
    std::filesystem::rename(dir / "users-away", users);
    UserDataManager::OnPropNumChange(1, 1);
    EXPECT_FALSE(UserDataManager::saveFailed());
    const auto onDisk = UserDataJson::Read(ReadFile(SavePath()));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->CoinNum, 100);
    EXPECT_EQ(onDisk->ResetProp, 2);
}

}  // namespace
