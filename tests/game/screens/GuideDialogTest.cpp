#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "BattleGameKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle_screens/BattleDialog.h"
#include "game/battle_screens/ExitGameDialog.h"
#include "game/battle_screens/GuideDialog.h"
#include "game/board/BlackMask.h"
#include "game/ui/AnimatedButton.h"

using namespace game;

namespace {

class GuideDialogTest : public screentest::BattleGameFixture {
protected:
    static GuideDialog* Guide() {
        for (const auto& d : DialogUtil::dialogQueue())
            if (auto* g = dynamic_cast<GuideDialog*>(d.Get())) return g;
        return nullptr;
    }
    static BattleDialog* Screen() {
        for (const auto& d : DialogUtil::dialogQueue())
            if (auto* b = dynamic_cast<BattleDialog*>(d.Get())) return b;
        return nullptr;
    }
    static bool HandShown(const GuideDialog& g) { return g.handle->gameObject().activeInHierarchy(); }
    // The hand's place on the screen (its tip).
    static glm::vec2 HandOnScreen(const GuideDialog& g) {
        return glm::vec2(g.handle->LocalToScreen() * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    }
    static std::vector<GridIndex> Tinted(const GuideDialog& g) {
        std::vector<GridIndex> out;
        for (const auto& cell : g.gridMeshRenderers) out.push_back(cell->Index());
        return out;
    }
    glm::vec4 Floor(GridIndex at) const { return Cell(at)->Stay()->material().color; }
    std::string SaveText() const {
        std::ifstream in(SavePath());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Lets the hand's loop run until it has just finished a glide.
    void AlmostThroughOneGlide() { Frames(static_cast<int>((GuideDialog::kPauseSeconds + GuideDialog::kMoveSeconds) * 30) - 1); }
    // How near the hand comes to `target` (screen) over one whole loop of its glide.
    float ClosestApproach(const GuideDialog& g, glm::vec2 target) {
        float best = std::numeric_limits<float>::max();
        for (int i = 0; i < 46; ++i, Frames(1)) best = std::min(best, glm::distance(HandOnScreen(g), target));
        return best;
    }
};

struct PlacedCase {
    GridIndex placed;
    std::vector<GridIndex> tinted;  // right, left, above, below, inside the bench
};

class GuideStepsTest : public GuideDialogTest, public testing::WithParamInterface<PlacedCase> {};

// The whole guide as a player meets it, for each of the places the first tray may land.
TEST_P(GuideStepsTest, FourStepsTeachTheDragAndEndTheGuideForGood) {
    const PlacedCase& c = GetParam();
    ASSERT_TRUE(EnterBattle());
    GuideDialog* guide = Guide();
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(Screen()->gameObject().activeInHierarchy());  // a toast over the battle screen
    ASSERT_TRUE(HandShown(*guide));
    // It glides from the first desk slot to the middle of the screen, again and again.
    const glm::vec2 centre = glm::vec2(engine::Screen::width(), engine::Screen::height()) * 0.5f;
    EXPECT_LT(ClosestApproach(*guide, ScreenOf(Battle()->desk->traysPos[0])), 3.0f);
    EXPECT_LT(ClosestApproach(*guide, centre), 20.0f);

    Tray* first = DeskTray(0);
    Tray* second = DeskTray(1);
    ASSERT_NE(second, nullptr);
    PressTray(*first);  // step 1: the board is dimmed, the hand rests
    EXPECT_FALSE(HandShown(*guide));
    ASSERT_TRUE(guide->backMask);
    BlackMask* mask = guide->backMask.Get();
    EXPECT_TRUE(mask->gameObject().activeInHierarchy());
    EXPECT_FALSE(mask->spriteRenderer[1]->gameObject().activeSelf());  // the desk piece is for props

    CarryTo(*first, *Cell(c.placed));  // step 2: the next tray is shown where to go
    ASSERT_EQ(Cell(c.placed)->GetTray(), first);
    EXPECT_EQ(Tinted(*guide), c.tinted);
    ASSERT_TRUE(HandShown(*guide));
    EXPECT_LT(glm::distance(HandOnScreen(*guide), ScreenOf(second->transform().position())), 3.0f);
    AlmostThroughOneGlide();
    EXPECT_LT(glm::distance(HandOnScreen(*guide), ScreenOf(Cell(c.tinted[0])->transform().position())), 20.0f);

    const glm::vec4 normal = Floor(c.tinted[0]);
    PressTray(*second);  // step 3: the neighbours are tinted
    Frames(20);
    for (GridIndex at : c.tinted) EXPECT_EQ(Floor(at), GuideDialog::kTint);
    EXPECT_EQ(Floor(c.placed), normal);

    ReleaseInPlace(*second);  // step 4: all put back, the guide is over
    Frames(2);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_FALSE(mask->gameObject().activeSelf());
    for (GridIndex at : c.tinted) EXPECT_EQ(Floor(at), Cell(at)->colors[0]);
    EXPECT_TRUE(UserDataManager::UserData().IsGuideFinish);
    EXPECT_NE(SaveText().find("\"IsGuideFinish\":true"), std::string::npos) << SaveText();

    Tray* third = DeskTray(2);
    ASSERT_NE(third, nullptr);
    PressTray(*third);  // later presses and releases belong to the game alone
    ReleaseInPlace(*third);
    Frames(30);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_TRUE(Screen()->gameObject().activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Placements, GuideStepsTest,
                         testing::Values(PlacedCase{{2, 0}, {{2, 1}, {1, 0}, {3, 0}}},
                                         PlacedCase{{0, 3}, {{0, 2}, {1, 3}}}),
                         [](const testing::TestParamInfo<PlacedCase>& info) {
                             return "At" + std::to_string(info.param.placed.row) + std::to_string(info.param.placed.column);
                         });

TEST_F(GuideDialogTest, AFirstReleaseThatPlacedNothingShowsNoCellButStillCountsAsAStep) {
    ASSERT_TRUE(EnterBattle());
    GuideDialog* guide = Guide();
    ASSERT_NE(guide, nullptr);
    Tray* first = DeskTray(0);
    PressTray(*first);
    ReleaseInPlace(*first);  // back to the desk: no tray on the board
    EXPECT_FALSE(HandShown(*guide));
    EXPECT_TRUE(guide->gridMeshRenderers.empty());
    Frames(20);  // the tray is home again

    PressTray(*first);  // step 3 tints nothing
    Frames(20);
    ReleaseInPlace(*first);  // step 4 ends the guide all the same
    Frames(2);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_TRUE(UserDataManager::UserData().IsGuideFinish);
}

TEST_F(GuideDialogTest, WithSlotOnesTrayPlacedTheHandStartsFromATrayStillOnTheDesk) {
    ASSERT_TRUE(EnterBattle());
    GuideDialog* guide = Guide();
    ASSERT_NE(guide, nullptr);
    Tray* moved = DeskTray(1);
    Tray* waiting = DeskTray(0);
    DragTo(*moved, *Cell({4, 1}));
    ASSERT_EQ(Cell({4, 1})->GetTray(), moved);
    ASSERT_TRUE(HandShown(*guide));
    EXPECT_LT(glm::distance(HandOnScreen(*guide), ScreenOf(waiting->transform().position())), 3.0f);
    Frames(20);  // the desk has forgotten the placed tray: slot 1 is empty now
    EXPECT_EQ(DeskTray(1), nullptr);
}

TEST_F(GuideDialogTest, WithNoTrayLeftOnTheDeskTheHandStaysHiddenButTheCellsAreStillShown) {
    ASSERT_TRUE(EnterBattle());
    GuideDialog* guide = Guide();
    ASSERT_NE(guide, nullptr);
    Tray* only = DeskTray(0);
    engine::Destroy(&DeskTray(1)->gameObject());
    engine::Destroy(&DeskTray(2)->gameObject());
    Frames(1);
    DragTo(*only, *Cell({3, 2}));
    ASSERT_EQ(Cell({3, 2})->GetTray(), only);
    EXPECT_FALSE(HandShown(*guide));
    EXPECT_EQ(Tinted(*guide), (std::vector<GridIndex>{{3, 3}, {3, 1}, {2, 2}, {4, 2}}));
}

TEST_F(GuideDialogTest, TheHomeButtonClosesTheGuideAndTakesItsMaskAway) {
    ASSERT_TRUE(EnterBattle());
    GuideDialog* guide = Guide();
    ASSERT_NE(guide, nullptr);
    DragTo(*DeskTray(0), *Cell({2, 0}));  // steps 1 and 2: the board is dimmed
    ASSERT_TRUE(guide->backMask);
    BlackMask* mask = guide->backMask.Get();
    ASSERT_TRUE(mask->gameObject().activeSelf());

    Tap(Screen()->homeBtn.Get());
    EXPECT_TRUE(DialogUtil::IsDialogShowing<ExitGameDialog>());
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_FALSE(mask->gameObject().activeSelf());
    EXPECT_TRUE(Screen()->gameObject().activeInHierarchy());
    EXPECT_FALSE(UserDataManager::UserData().IsGuideFinish);  // not learnt yet: it comes again

    // Staying, the game goes on without the guide: presses and releases change nothing.
    auto* exit = dynamic_cast<ExitGameDialog*>(DialogUtil::GetTopMostDialog());
    ASSERT_NE(exit, nullptr);
    Tap(exit->closeBtn.Get());
    Tray* next = DeskTray(1);
    PressTray(*next);
    ReleaseInPlace(*next);
    Frames(20);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_FALSE(mask->gameObject().activeSelf());
}

}  // namespace
