#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "BattleGameKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle_screens/BattleDialog.h"
#include "game/battle_screens/ExitGameDialog.h"
#include "game/battle_screens/GameEndDialog.h"
#include "game/battle_screens/GuideDialog.h"
#include "game/battle_screens/ReviveDialog.h"
#include "game/board/BlackMask.h"
#include "game/data/EventManager.h"
#include "game/ui/BattleDialogs.h"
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
    // Every guide still in existence, shown or hidden, in every scene.
    std::vector<GuideDialog*> AllGuides() { return Everywhere<GuideDialog>(); }
    size_t MasksShown() {
        size_t shown = 0;
        for (BlackMask* mask : Everywhere<BlackMask>()) shown += mask->gameObject().activeInHierarchy() ? 1 : 0;
        return shown;
    }
    template <class T>
    std::vector<T*> Everywhere() {
        engine::SceneManager& scenes = engine.scenes();
        std::vector<engine::Scene*> all = scenes.loadedScenes();
        all.push_back(&scenes.dontDestroyScene());
        std::vector<T*> out;
        for (engine::Scene* scene : all)
            for (engine::GameObject* root : scene->GetRootGameObjects())
                for (T* t : root->GetComponentsInChildren<T>(true)) out.push_back(t);
        return out;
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

TEST_F(GuideDialogTest, AGuideOpenedBesideAnOpenOneTakesItsPlace) {
    ASSERT_TRUE(EnterBattle());
    GuideDialog* first = Guide();
    ASSERT_NE(first, nullptr);
    DragTo(*DeskTray(0), *Cell({2, 0}));  // the board is dimmed
    ASSERT_EQ(MasksShown(), 1u);

    auto ctx = std::make_shared<GuideDialogCtx>();
    ctx->Controller = Battle();
    BattleDialogs::Get().ShowGuide(ctx);
    Frames(2);
    const std::vector<GuideDialog*> guides = AllGuides();
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(guides[0], Guide());
    EXPECT_EQ(guides[0]->index, 1);
    EXPECT_EQ(MasksShown(), 0u);
}

TEST_F(GuideDialogTest, AGuideOpenedOverALevelThatHasEndedNeverShows) {
    ASSERT_TRUE(EnterBattle());
    ASSERT_NE(Guide(), nullptr);
    Battle()->OnGameEnd(false).Forget(*Battle());
    Frames(10);
    ASSERT_TRUE(AllGuides().empty());  // the level's own guide went with its end

    auto ctx = std::make_shared<GuideDialogCtx>();
    ctx->Controller = Battle();
    BattleDialogs::Get().ShowGuide(ctx);
    Frames(2);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_TRUE(AllGuides().empty());
    EXPECT_TRUE(DialogUtil::IsDialogShowing<ReviveDialog>());
}

// The ways a level is left or started again while its guide is open, and the guides
// there are afterwards: a restarted level brings one fresh guide (the guide is not learnt
// yet), a level lost or left none. Either way no mask stays over the board, no hand
// stays up, and the next drag still places its tray.
enum class Interruption { Restart, LoseThenRetry, LoseThenRevive, WinThenNext, HomeThenStartAgain, HomeThenLeave };

struct LifetimeCase {
    const char* name;
    Interruption how;
    int guideEvents;  // presses and releases the guide had counted: 0 just opened, 2 a first tray placed
    int guidesAfter;
};
void PrintTo(const LifetimeCase& c, std::ostream* os) { *os << c.name; }

class GuideLifetimeTest : public GuideDialogTest, public testing::WithParamInterface<LifetimeCase> {
protected:
    // A button of the open dialog of class D, by name.
    template <class D>
    void TapButton(const char* name) {
        D* dialog = nullptr;
        for (const auto& d : DialogUtil::dialogQueue())
            if (auto* found = dynamic_cast<D*>(d.Get())) dialog = found;
        ASSERT_NE(dialog, nullptr) << name;
        for (AnimatedButton* b : dialog->gameObject().template GetComponentsInChildren<AnimatedButton>()) {
            if (b->gameObject().name() == name) return Tap(b);
        }
        FAIL() << "no button " << name;
    }
    // The level has ended: no guide, no mask over the board while its panel is up.
    void ExpectNoGuideOverTheEnd() {
        EXPECT_TRUE(AllGuides().empty());
        EXPECT_EQ(MasksShown(), 0u);
    }
    void EndLevel(bool win) {
        Battle()->OnGameEnd(win).Forget(*Battle());
        Frames(10);
        ExpectNoGuideOverTheEnd();
    }
    void Leave() {
        Tap(Screen()->homeBtn.Get());
        TapButton<ExitGameDialog>("ExitBtn");
        Frames(60);
    }
    void Interrupt(Interruption how) {
        switch (how) {
            case Interruption::Restart:  // what the end panel's buttons raise, here while the level plays
                EventManager::Instance().BroadCast(EventEnum::OnNextLevel);
                break;
            case Interruption::LoseThenRetry:
                EndLevel(false);
                TapButton<ReviveDialog>("CloseBtn");
                ExpectNoGuideOverTheEnd();
                TapButton<GameEndDialog>("MainBtn");
                break;
            case Interruption::LoseThenRevive:
                EndLevel(false);
                TapButton<ReviveDialog>("ReviveBtn");
                break;
            case Interruption::WinThenNext:
                EndLevel(true);
                TapButton<GameEndDialog>("MainBtn");
                break;
            case Interruption::HomeThenStartAgain: {
                Leave();
                auto* page = dynamic_cast<StartDialog*>(DialogUtil::GetTopMostDialog());
                ASSERT_NE(page, nullptr);
                Tap(page->startBtn.Get());
                break;
            }
            case Interruption::HomeThenLeave:
                Leave();
                break;
        }
        Frames(90);  // a level started again builds its bench and deals its desk
    }
};

TEST_P(GuideLifetimeTest, LeavesOneFreshGuideOrNoneAndTheDragStillWorks) {
    const LifetimeCase& c = GetParam();
    ASSERT_TRUE(EnterBattle([](UserData& user) { user.CoinNum = 600; }));  // enough for a revive
    ASSERT_NE(Guide(), nullptr);
    if (c.guideEvents == 2) {
        DragTo(*DeskTray(0), *Cell({2, 0}));
        ASSERT_EQ(MasksShown(), 1u);
    }
    Interrupt(c.how);
    if (HasFatalFailure()) return;

    const std::vector<GuideDialog*> guides = AllGuides();
    ASSERT_EQ(guides.size(), static_cast<size_t>(c.guidesAfter));
    EXPECT_EQ(MasksShown(), 0u);
    if (c.how == Interruption::HomeThenLeave) {
        EXPECT_EQ(SceneLoader::CurrentScene(), "Hall");
        return;
    }
    if (!guides.empty()) {
        EXPECT_EQ(guides[0], Guide());  // queued and shown
        EXPECT_EQ(guides[0]->index, 1);
        EXPECT_TRUE(HandShown(*guides[0]));
    }
    // The player's next drag lands, and only the fresh guide (if any) follows it.
    Tray* tray = nullptr;
    for (int slot = Desk::kSlots - 1; slot >= 0; --slot)
        if (Tray* waiting = DeskTray(slot); waiting && !waiting->IsBePlaced()) tray = waiting;
    ASSERT_NE(tray, nullptr);
    GridIndex free{1, 1};
    ASSERT_TRUE(Cell(free)->CanTakeTray());
    DragTo(*tray, *Cell(free));
    EXPECT_EQ(Cell(free)->GetTray(), tray);
    EXPECT_EQ(MasksShown(), guides.empty() ? 0u : 1u);
    EXPECT_EQ(AllGuides(), guides);
    if (!guides.empty()) {
        EXPECT_EQ(guides[0]->index, 3);  // the fresh guide took the press and the release
    }
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, GuideLifetimeTest,
    testing::Values(LifetimeCase{"RestartAtOnce", Interruption::Restart, 0, 1},
                    LifetimeCase{"RestartAfterADrop", Interruption::Restart, 2, 1},
                    LifetimeCase{"LoseAndRetryAtOnce", Interruption::LoseThenRetry, 0, 1},
                    LifetimeCase{"LoseAndRetryAfterADrop", Interruption::LoseThenRetry, 2, 1},
                    LifetimeCase{"LoseAndReviveAfterADrop", Interruption::LoseThenRevive, 2, 0},
                    LifetimeCase{"WinAndGoOnAfterADrop", Interruption::WinThenNext, 2, 1},
                    LifetimeCase{"HomeAndStartAgainAfterADrop", Interruption::HomeThenStartAgain, 2, 1},
                    LifetimeCase{"HomeAndLeaveAfterADrop", Interruption::HomeThenLeave, 2, 0}),
    [](const testing::TestParamInfo<LifetimeCase>& info) { return std::string(info.param.name); });

}  // namespace
