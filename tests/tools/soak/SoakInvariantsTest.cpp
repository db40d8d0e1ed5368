/*
 * Breaks one rule of the board, the player record or the save file at a time and expects the
 * soak's checks to name it. The board tests start from a small settled level, change a cell or a
 * tray directly instead of playing a move, and search the joined report for the expected words.
 * The settled level and the normal records must give no report at all, which keeps the checks from
 * crying wolf during a soak.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "tools/scenario/ScenarioRunner.h"
#include "tools/soak/SoakInvariants.h"
#include "engine/core/GameObject.h"
#include "game/board/Grid.h"
#include "game/board/Tray.h"
#include "game/board/WorkBench.h"
#include "game/data/UserData.h"
#include "game/data/UserDataJson.h"
#include "game/level/BattleController.h"
#include "game/level/Desk.h"

namespace game::tools {
namespace {

using testing::HasSubstr;

// No lines give an empty text, so one comparison covers "nothing broken", and a search covers all
// reported lines at once.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// A settled level with a box at 0,0 and a placed tray at 2,2.
class SoakBoardTest : public testing::Test {
protected:
    SoakBoardTest() {
        // The scenario must be complete before the session is built from it on the last line of
        // the constructor.
        scenario.layout = false;
        scenario.board = {{{0, 0}, {}, StuffType::Box, 2},
                          {{2, 2}, {DrinkType::Udon, DrinkType::Gigi}, StuffType::None, 1}};
        session = std::make_unique<ScenarioSession>(scenario);
    }
    BattleController& battle() { return session->controller(); }
    Grid& Cell(GridIndex i) { return *battle().GetWorkBench()->GridAt(i); }
    // The desk's trays and the bench's, plus `extra`.
    std::vector<const Tray*> Trays() {
        // On the bench, leaving trays and trays not yet placed are skipped. A waiting tray put
        // into a cell is therefore listed once, as one of the desk's, and not a second time
        // through the cell.
        std::vector<const Tray*> out(extra.begin(), extra.end());
        for (const auto& t : battle().GetDesk()->trays())
            if (t) out.push_back(t.Get());
        for (int r = 0; r < WorkBench::_row; ++r)
            for (int c = 0; c < WorkBench::_column; ++c)
                if (const Tray* t = Cell({r, c}).GetTray(); t && !t->IsLeaving() && t->IsBePlaced()) out.push_back(t);
        return out;
    }
    std::string Broken() { return Joined(SoakInvariants::CheckBoard(battle(), Trays())); }
    // The first tray of the desk that is not placed, or null when there is none, so callers assert
    // before using it.
    Tray* Waiting() {
        for (const auto& t : battle().GetDesk()->trays())
            if (t && !t->IsBePlaced()) return t.Get();
        return nullptr;
    }

    Scenario scenario;
    std::unique_ptr<ScenarioSession> session;
    // Trays that neither the desk nor a cell refers to; a test adds them here so that the check
    // gets to see them.
    std::vector<const Tray*> extra;
};

TEST_F(SoakBoardTest, ASettledLevelKeepsEveryRule) { EXPECT_EQ(Broken(), ""); }

TEST_F(SoakBoardTest, ATrayOnABoxIsReported) {
    Cell({0, 0}).SetTray(Cell({2, 2}).GetTray());
    EXPECT_THAT(Broken(), HasSubstr("stands on the Box of cell 0,0"));
}

TEST_F(SoakBoardTest, AWaitingTrayAwayFromTheDeskIsReported) {
    Tray* tray = Waiting();
    ASSERT_NE(tray, nullptr);
    tray->transform().SetPosition(tray->OriPos() + glm::vec3(0.0f, 0.0f, 3.0f));  // dropped and never flown home
    EXPECT_THAT(Broken(), HasSubstr("away from its desk place"));
}

TEST_F(SoakBoardTest, ACellHoldingAWaitingTrayIsReported) {
    Tray* tray = Waiting();
    ASSERT_NE(tray, nullptr);
    Cell({4, 1}).SetTray(tray);
    EXPECT_THAT(Broken(), HasSubstr("cell 4,1 holds"));
}

TEST_F(SoakBoardTest, APlacedTrayAwayFromItsCellIsReported) {
    Tray* tray = Cell({2, 2}).GetTray();
    // The cell still refers to the tray, so Trays() finds it through 2,2 although it now stands at
    // the first desk place.
    tray->transform().SetPosition(battle().GetDesk()->traysPos[0]);  // carried back by a slide that kept running
    EXPECT_THAT(Broken(), HasSubstr("placed tray -1 stands away from its cell 2,2"));
}

TEST_F(SoakBoardTest, AWaitingTrayOutsideTheDeskIsReported) {
    Tray* stray = Waiting();
    ASSERT_NE(stray, nullptr);
    auto* copy = engine::GameObject::Create("Tray")->AddComponent<Tray>();
    // The copy gets the position of a tray that is really waiting, so two rules break at once: it
    // is unknown to the desk, and two trays share one place.
    copy->Init(&battle(), stray->OriPos(), {0, 1}, 9, TrayType::One);  // left from an earlier batch
    extra.push_back(copy);
    const std::string broken = Broken();
    EXPECT_THAT(broken, HasSubstr("waiting tray 9 is not one of the desk's"));
    EXPECT_THAT(broken, HasSubstr("wait in one place on the desk"));
}

TEST(SoakInvariants, PlayerCountsMustStayInRange) {
    struct Case {
        const char* what;
        void (*change)(UserData&);
        const char* expected;  // empty: nothing broken
    };
    const Case cases[] = {
        {"a normal record", [](UserData&) {}, ""},
        {"no coins, no stamina", [](UserData& d) { d.CoinNum = 0, d.PhysicalPower = 0; }, ""},
        {"negative coins", [](UserData& d) { d.CoinNum = -10; }, "coins is negative (-10)"},
        {"negative stamina", [](UserData& d) { d.PhysicalPower = -1; }, "stamina is negative"},
        {"too much stamina", [](UserData& d) { d.PhysicalPower = 6; }, "stamina is above its maximum"},
        {"negative hammers", [](UserData& d) { d.HammerProp = -1; }, "hammer props is negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserData data;
        // The starting record passes every check, so a reported line comes from the case's own
        // change. Stamina 5 is accepted here and 6 is refused below, which pins the upper limit
        // from both sides.
        data.CurLevel = 3, data.CoinNum = 120, data.PhysicalPower = 5, data.HammerProp = 1;
        c.change(data);
        const std::string broken = Joined(SoakInvariants::CheckPlayer(data));
        if (*c.expected) EXPECT_THAT(broken, HasSubstr(c.expected));
        else EXPECT_EQ(broken, "");
    }
}

TEST(SoakInvariants, TheSaveMustReadBackAsAPlayerRecord) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "UserInfo.json";
    EXPECT_THAT(Joined(SoakInvariants::CheckSave(file)), HasSubstr("cannot be read"));
    UserData data;
    data.CurLevel = 2;
    // The temporary stream is destroyed at the end of the statement, which writes and closes the
    // file before CheckSave opens it.
    std::ofstream(file) << UserDataJson::Write(data);
    EXPECT_EQ(Joined(SoakInvariants::CheckSave(file)), "");
    // Opening the file again empties it first, so it holds just these 20 characters and not the
    // rest of the earlier record.
    std::ofstream(file) << UserDataJson::Write(data).substr(0, 20);  // cut short
    EXPECT_THAT(Joined(SoakInvariants::CheckSave(file)), HasSubstr("not a player record"));
}

}  // namespace
}  // namespace game::tools
