/*
 * Checks how the player's record is written, read back, repaired and changed, by comparing the
 * save file's bytes, the record in memory and the warnings logged. UserDataManager holds its state
 * statically, so a new start of the game is played by Reset followed by LoadUserData. Damaged or
 * unusual files are planted before the load, while changes go through the manager's own methods,
 * which save as they go. The clock moves only when a test advances it, so file stamps and stored
 * times can be compared exactly.
 */
#include "game/data/UserDataManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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

// Compared byte for byte, so the member order, the absence of spaces and forms such as 0.0 are
// part of the expectation. A change to the first-start record or to its writer has to be made here
// too.
constexpr const char* kFirstStart =
    "{\"CurLevel\":1,\"CoinNum\":0,\"ResetProp\":1,\"HammerProp\":1,\"RocketProp\":1,\"PhysicalPower\":5,"
    "\"DateTime\":\"0001-01-01T00:00:00\",\"AlreadyPssTime\":0.0,\"IsHammerUnlock\":false,\"IsRocketUnlock\":false,"
    "\"IsGuideFinish\":false,\"CurrentLanguage\":\"English\",\"ReportFirstEnter\":false,\"HighestLevelReached\":1}";

class UserDataManagerTest : public testing_support::UserDataFixture {};

// The time stamp of files kept beside the save: the moment in local time.
std::string Stamp(std::chrono::system_clock::time_point now) {
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    // Uses the time zone of the machine, so the expected name follows wherever the test runs. In
    // UTC the fixture's start gives 20260601-120000.
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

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
    // The assignments above change memory alone; this call writes the file that the load below
    // reads. The odd microseconds and the 299.9 would show a loss of precision on the way through
    // text.
    UserDataManager::SetTime(DateTime::LocalFromTimePoint(wall->Now() + std::chrono::microseconds(123457)), 299.9f);
    const UserData saved = d;

    UserDataManager::Reset();
    UserDataManager::LoadUserData();
    EXPECT_EQ(UserDataManager::UserData(), saved);
    EXPECT_EQ(ReadFile(SavePath()), UserDataJson::Write(saved)) << "loading does not rewrite a good file";
}

TEST_F(UserDataManagerTest, ReadsMembersInAnyCaseAndOrderIgnoringOthersAndTakingTheLastOfTwo) {
    // Names match in any case, so coinnum with 5 and CoinNum with 120 are one member and the later
    // wins. 7.0 and 1e1 count as the whole numbers 7 and 10, and null is a valid language. None of
    // this is damage, hence no warning, backup or rewrite.
    const std::string text =
        R"({"extra":{"a":[1,2]},"coinnum":5,"CURLEVEL":7.0,"isGuideFinish":true,"highestlevelreached":9,)"
        R"("dateTime":"2024-03-09T10:20:30Z","alreadypsstime":12,"ResetProp":2,"HammerProp":1e1,"RocketProp":0,)"
        R"("PhysicalPower":3,"IsHammerUnlock":false,"IsRocketUnlock":true,"CurrentLanguage":null,)"
        R"("ReportFirstEnter":true,"CoinNum":120})";
    WriteFile(SavePath(), text);
    Warnings w;
    UserDataManager::LoadUserData();
    const auto& d = UserDataManager::UserData();
    EXPECT_EQ(d.CurLevel, 7) << "a whole number written with a fraction is still whole";
    EXPECT_EQ(d.CoinNum, 120) << "the last of two same-named members counts";
    EXPECT_EQ(d.HammerProp, 10);
    EXPECT_EQ(d.HighestLevelReached, 9);
    EXPECT_TRUE(d.IsGuideFinish);
    EXPECT_TRUE(d.IsRocketUnlock);
    EXPECT_EQ(d.AlreadyPssTime, 12.0f);
    EXPECT_EQ(d.DateTime.ToString(), "2024-03-09T10:20:30Z");
    EXPECT_FALSE(d.CurrentLanguage.has_value());
    EXPECT_TRUE(w.lines.empty());
    EXPECT_TRUE(Backups().empty());
    EXPECT_EQ(ReadFile(SavePath()), text) << "loading does not rewrite a record that needs no repair";
}

// The record the repair table damages one member at a time: every member differs from
// its first-start value, so a member reset with the others would show.
UserData Kept() {
    UserData d;
    d.CurLevel = 17;
    d.CoinNum = 1234;
    d.ResetProp = 2;
    d.HammerProp = 3;
    d.RocketProp = 4;
    d.PhysicalPower = 2;
    d.DateTime = *DateTime::Parse("2026-05-31T08:00:00Z");
    d.AlreadyPssTime = 120.5f;
    d.IsHammerUnlock = d.IsRocketUnlock = d.IsGuideFinish = d.ReportFirstEnter = true;
    d.CurrentLanguage = "Chinese (Simplified)";
    // Above CurLevel, so a fall back to CurLevel shows as 17 instead of 20.
    d.HighestLevelReached = 20;
    return d;
}

struct RepairCase {
    const char* member;
    std::optional<const char*> value;  // JSON text of the damaged member; nothing: the member is missing
    std::function<void(UserData&)> expected;  // the repair, applied to Kept()
};

// A wrong type, a fractional count or a missing member takes the first-start value, while a number
// out of range goes to the nearest bound: PhysicalPower 9 becomes 5, and ResetProp -1 becomes 0
// although a first start has 1. HighestLevelReached has its own rule and takes CurLevel, 17, not
// 1. Numbers and strings do not pass as booleans.
const RepairCase kRepairs[] = {
    {"CoinNum", R"("1234")", [](UserData& d) { d.CoinNum = 0; }},
    {"CoinNum", "1e10", [](UserData& d) { d.CoinNum = UserData::kMaxStock; }},
    {"CoinNum", "-5", [](UserData& d) { d.CoinNum = 0; }},
    {"CoinNum", "1.5", [](UserData& d) { d.CoinNum = 0; }},
    {"CoinNum", std::nullopt, [](UserData& d) { d.CoinNum = 0; }},
    {"CurLevel", "17.5", [](UserData& d) { d.CurLevel = 1; }},
    {"CurLevel", "0", [](UserData& d) { d.CurLevel = 1; }},
    {"CurLevel", "[17]", [](UserData& d) { d.CurLevel = 1; }},
    {"ResetProp", "-1", [](UserData& d) { d.ResetProp = 0; }},
    {"HammerProp", std::nullopt, [](UserData& d) { d.HammerProp = 1; }},
    {"RocketProp", "2e9", [](UserData& d) { d.RocketProp = UserData::kMaxStock; }},
    {"PhysicalPower", "9", [](UserData& d) { d.PhysicalPower = 5; }},
    {"PhysicalPower", "-1", [](UserData& d) { d.PhysicalPower = 0; }},
    {"PhysicalPower", R"("2")", [](UserData& d) { d.PhysicalPower = 5; }},
    {"DateTime", R"("yesterday")", [](UserData& d) { d.DateTime = DateTime(); }},
    {"DateTime", "5", [](UserData& d) { d.DateTime = DateTime(); }},
    {"AlreadyPssTime", "null", [](UserData& d) { d.AlreadyPssTime = 0.0f; }},
    {"AlreadyPssTime", "-3", [](UserData& d) { d.AlreadyPssTime = 0.0f; }},
    {"AlreadyPssTime", "1e300", [](UserData& d) { d.AlreadyPssTime = 300.0f; }},
    {"IsHammerUnlock", std::nullopt, [](UserData& d) { d.IsHammerUnlock = false; }},
    {"IsRocketUnlock", R"("true")", [](UserData& d) { d.IsRocketUnlock = false; }},
    {"IsGuideFinish", "1", [](UserData& d) { d.IsGuideFinish = false; }},
    {"CurrentLanguage", "5", [](UserData& d) { d.CurrentLanguage = "English"; }},
    {"ReportFirstEnter", "{}", [](UserData& d) { d.ReportFirstEnter = false; }},
    {"HighestLevelReached", "3", [](UserData& d) { d.HighestLevelReached = 17; }},  // below CurLevel
    {"HighestLevelReached", R"("twenty")", [](UserData& d) { d.HighestLevelReached = 17; }},
};

class SaveRepairTest : public testing_support::UserDataFixture, public testing::WithParamInterface<RepairCase> {};

// One damaged member: it alone falls back (first-start value) or is clamped, with one
// warning naming it; the file as read is kept beside the save and the repaired record
// replaces it, so the next start needs no repair.
TEST_P(SaveRepairTest, TheMemberAloneIsRepairedWithAWarningAndTheFileAsReadIsKept) {
    const RepairCase& c = GetParam();
    // ordered_json keeps members in written order and a replaced value stays in its place, so the
    // text differs from a good save in the one member.
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(UserDataJson::Write(Kept()));
    if (c.value)
        doc[c.member] = nlohmann::ordered_json::parse(*c.value);
    else
        doc.erase(c.member);
    const std::string text = doc.dump();
    WriteFile(SavePath(), text);
    // Pins the fallback language to the value the CurrentLanguage row expects, whatever source
    // would otherwise be asked.
    UserDataManager::SetLanguageSource([] { return std::optional<std::string>("English"); });

    Warnings w;
    UserDataManager::LoadUserData();

    UserData expected = Kept();
    c.expected(expected);
    EXPECT_EQ(UserDataManager::UserData(), expected);
    ASSERT_EQ(w.lines.size(), 2u);
    EXPECT_NE(w.lines[0].find(SavePath().string() + ": \"" + c.member + "\" is "), std::string::npos) << w.lines[0];
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].filename().string(), std::string("UserInfo.json.before-repair-") + Stamp(wall->Now()));
    EXPECT_NE(w.lines[1].find(backups[0].string()), std::string::npos) << w.lines[1];
    EXPECT_EQ(ReadFile(backups[0]), text) << "the file as read, byte for byte";
    EXPECT_EQ(ReadFile(SavePath()), UserDataJson::Write(expected));
    EXPECT_TRUE(MovedAside().empty());

    Warnings next;
    UserDataManager::Reset();
    UserDataManager::LoadUserData();
    EXPECT_EQ(UserDataManager::UserData(), expected);
    // The message is evaluated only when the check fails, that is when there is a first line to
    // show, so lines[0] is not read from an empty vector.
    EXPECT_TRUE(next.lines.empty()) << next.lines[0];
}

// Test names in a suite must be unique and members such as CoinNum have several rows, so the row
// index is appended: CoinNum_0, CoinNum_1.
INSTANTIATE_TEST_SUITE_P(OneBadMember, SaveRepairTest, testing::ValuesIn(kRepairs), [](const auto& info) {
    std::string name = std::string(info.param.member) + "_" + std::to_string(info.index);
    return name;
});

TEST_F(UserDataManagerTest, AnOlderSaveWithoutTheHighestLevelTakesItsCurrentLevelWithoutARepair) {
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(UserDataJson::Write(Kept()));
    // Unlike the missing members in the repair table, this one is not treated as damage. It
    // becomes CurLevel, 17, and not the erased 20.
    doc.erase("HighestLevelReached");
    WriteFile(SavePath(), doc.dump());
    Warnings w;
    UserDataManager::LoadUserData();
    EXPECT_EQ(UserDataManager::UserData().HighestLevelReached, 17);
    EXPECT_TRUE(w.lines.empty());
    EXPECT_TRUE(Backups().empty());
}

// Files that exist but are not a record: moved aside with one warning naming both
// files, and the game goes on with first-start data.
TEST_F(UserDataManagerTest, UnreadableFileIsMovedAsideAndTheGameStartsFresh) {
    // The first 60 characters end inside the name RocketProp, so the object is left open.
    const std::string truncated = std::string(kFirstStart).substr(0, 60);
    // Besides broken text, the list has valid JSON that is not an object (an array and null), a
    // byte order mark with nothing after it, and the byte 0xFF, which cannot occur in UTF-8.
    for (const std::string& bad : {std::string(), truncated, std::string("not json"), std::string("[1,2]"),
                                  std::string("null"), std::string("\xEF\xBB\xBF"),
                                  std::string("{\"CurrentLanguage\":\"\xff\"}")}) {
        SCOPED_TRACE(bad);
        // The clock stands still, so the rounds share one stamp. Without clearing the folder, the
        // file moved aside in the previous round would still be there and a count of one would
        // prove nothing.
        std::filesystem::remove_all(SavePath().parent_path());
        WriteFile(SavePath(), bad);
        UserDataManager::Reset();
        Warnings w;
        UserDataManager::LoadUserData();

        const auto aside = MovedAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), bad) << "the player keeps the old file";
        EXPECT_EQ(aside[0].filename().string(), "UserInfo.json.corrupt-" + Stamp(wall->Now()));
        ASSERT_EQ(w.lines.size(), 1u);
        EXPECT_NE(w.lines[0].find(SavePath().string()), std::string::npos) << w.lines[0];
        EXPECT_NE(w.lines[0].find(aside[0].string()), std::string::npos) << w.lines[0];
        EXPECT_EQ(ReadFile(SavePath()), kFirstStart);
        EXPECT_EQ(UserDataManager::UserData().CurLevel, 1);
    }
}

// An update that ships fewer levels plays the last of them, and the player's own level
// stays in the save for when the levels come back.
TEST_F(UserDataManagerTest, ALevelBeyondTheCampaignIsPlayedAsItsLastAndKeptInTheSave) {
    // The other members are missing, so loading this file repairs them. Warnings is created after
    // the load so that it hears ClampCurLevel alone.
    WriteFile(SavePath(), R"({"CurLevel":35})");
    UserDataManager::LoadUserData();
    Warnings w;
    UserDataManager::ClampCurLevel(40);
    EXPECT_EQ(UserDataManager::UserData().CurLevel, 35);
    EXPECT_TRUE(w.lines.empty());

    // Memory and file part here: play goes on at level 4 while 35 is held for the save. Winning
    // level 4, now the last, leaves both as they are.
    UserDataManager::ClampCurLevel(4);
    EXPECT_EQ(UserDataManager::UserData().CurLevel, 4);
    ASSERT_EQ(w.lines.size(), 1u);
    EXPECT_NE(w.lines[0].find("CurLevel"), std::string::npos);
    UserDataManager::OnPassCurLevel(4, 1);  // the last level won again
    EXPECT_EQ(UserDataManager::UserData().CurLevel, 4);
    EXPECT_EQ(UserDataJson::Read(ReadFile(SavePath()))->CurLevel, 35);
    EXPECT_EQ(UserDataJson::Read(ReadFile(SavePath()))->HighestLevelReached, 35);

    UserDataManager::ClampCurLevel(40);  // the levels are back
    EXPECT_EQ(UserDataManager::UserData().CurLevel, 35);

    UserDataManager::ClampCurLevel(4);
    // Stepping back from 4 to 3 ends the hold on 35. The win after it returns to 4, and this time
    // 4 reaches the file, while the highest level stays 35.
    UserDataManager::OnPassCurLevel(4, -1);  // the player chose another level: that is their level now
    UserDataManager::OnPassCurLevel(4, 1);
    EXPECT_EQ(UserDataJson::Read(ReadFile(SavePath()))->CurLevel, 4);
    EXPECT_EQ(UserDataJson::Read(ReadFile(SavePath()))->HighestLevelReached, 35);
}

TEST_F(UserDataManagerTest, SavesInABatchAreOneWriteAtItsEnd) {
    UserDataManager::LoadUserData();
    const std::string before = ReadFile(SavePath());
    {
        const UserDataManager::SaveBatch outer;
        EXPECT_TRUE(UserDataManager::OnCoinNumChange(30));
        {
            // Leaving this inner scope does not write, as the outer batch is still open. Both
            // changes, 30 coins and level 2, reach the file when outer is destroyed.
            const UserDataManager::SaveBatch inner;
            UserDataManager::OnPassCurLevel(40, 1);
        }
        EXPECT_EQ(ReadFile(SavePath()), before) << "written only when the last batch ends";
    }
    const auto saved = UserDataJson::Read(ReadFile(SavePath()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CoinNum, 30);
    EXPECT_EQ(saved->CurLevel, 2);
    EXPECT_EQ(saved->HighestLevelReached, 2);
}

TEST_F(UserDataManagerTest, EverySaveStoresTheRunningStaminaTimerWithTheTimeInUtc) {
    UserDataManager::LoadUserData();
    std::optional<float> timer = 42.5f;
    UserDataManager::SetStaminaTimerSource([&] { return timer; });
    wall->Advance(std::chrono::seconds(90));
    EXPECT_TRUE(UserDataManager::OnPhysicalPowerChange(-1));
    auto saved = UserDataJson::Read(ReadFile(SavePath()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->DateTime, DateTime::UtcFromTimePoint(wall->Now()));
    EXPECT_EQ(saved->AlreadyPssTime, 42.5f);

    timer.reset();  // no timer runs: the stored pair stays
    // The next save comes 150 seconds after the start, but without a timer the file keeps the
    // moment at 90 seconds together with 42.5, hence the 60 seconds taken off below.
    wall->Advance(std::chrono::seconds(60));
    UserDataManager::OnPropNumChange(1, 1);
    saved = UserDataJson::Read(ReadFile(SavePath()));
    EXPECT_EQ(saved->DateTime, DateTime::UtcFromTimePoint(wall->Now() - std::chrono::seconds(60)));
    EXPECT_EQ(saved->AlreadyPssTime, 42.5f);
}

TEST_F(UserDataManagerTest, ChangesFollowTheirRangeRulesAndOnlyAcceptedOnesSave) {
    UserDataManager::LoadUserData();
    auto& d = UserDataManager::UserData();
    // The file's presence tells whether a save took place: forget removes it, and an accepted
    // change writes it anew.
    auto saved = [&] { return std::filesystem::exists(SavePath()); };
    auto forget = [&] { std::filesystem::remove(SavePath()); };

    d.CoinNum = 300;
    forget();
    // 300 - 500 would fall below 0, so the change is refused whole and not cut down to the 300
    // there are. 800 - 500 is accepted and leaves 300.
    EXPECT_FALSE(UserDataManager::OnCoinNumChange(-500));
    EXPECT_EQ(d.CoinNum, 300);
    EXPECT_FALSE(saved());
    d.CoinNum = 800;
    EXPECT_TRUE(UserDataManager::OnCoinNumChange(-500));
    EXPECT_EQ(d.CoinNum, 300);
    EXPECT_TRUE(saved());
    d.CoinNum = UserData::kMaxStock;
    EXPECT_FALSE(UserDataManager::OnCoinNumChange(1)) << "nothing beyond the maximum";

    d.CurLevel = 20;
    // The first argument is the highest level allowed, the second the step: 20 + 1 stays 20, 1 - 1
    // stays 1, and 1 + 3 gives 4.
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
    // The stocks start at 1, so type 2 goes to 4 and type 3 to 0. Where coins refuse a change that
    // is too large, a stock stops at its limit.
    UserDataManager::OnPropNumChange(2, 3);
    UserDataManager::OnPropNumChange(3, -1);
    EXPECT_EQ(UserDataManager::GetPropNum(1), 1);
    EXPECT_EQ(UserDataManager::GetPropNum(2), 4);
    EXPECT_EQ(UserDataManager::GetPropNum(3), 0);
    UserDataManager::OnPropNumChange(3, -1);
    EXPECT_EQ(UserDataManager::GetPropNum(3), 0) << "a stock never goes below 0";
    // 1 plus the largest int does not fit in an int, so the sum has to be limited without
    // overflowing first.
    UserDataManager::OnPropNumChange(1, std::numeric_limits<int>::max());
    EXPECT_EQ(UserDataManager::GetPropNum(1), UserData::kMaxStock);
    EXPECT_EQ(UserDataManager::GetPropNum(0), 0);
    EXPECT_EQ(UserDataJson::Read(ReadFile(SavePath())), d);
}

TEST_F(UserDataManagerTest, FailedWriteIsReportedKeptInMemoryAndRetriedAtTheNextSave) {
    UserDataManager::LoadUserData();
    const auto users = SavePath().parent_path();
    std::filesystem::rename(users, dir / "users-away");
    // With a plain file in place of the folder, the save below it cannot be written.
    WriteFile(users, "a file where the folder should be");

    EXPECT_TRUE(UserDataManager::OnCoinNumChange(100)) << "the change itself is accepted";
    EXPECT_EQ(UserDataManager::UserData().CoinNum, 100);
    EXPECT_TRUE(UserDataManager::saveFailed());
    EXPECT_FALSE(UserDataManager::SaveUserData().ok);

    std::filesystem::remove(users);
    std::filesystem::rename(dir / "users-away", users);
    // This save writes the whole record, so the 100 coins whose write failed arrive along with the
    // new stock, 1 + 1 = 2.
    UserDataManager::OnPropNumChange(1, 1);
    EXPECT_FALSE(UserDataManager::saveFailed());
    const auto onDisk = UserDataJson::Read(ReadFile(SavePath()));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->CoinNum, 100);
    EXPECT_EQ(onDisk->ResetProp, 2);
}

}  // namespace
