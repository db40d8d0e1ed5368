/*
 * Checks the dialog queue in DialogUtil: how each show option treats the old top, what a close
 * restores, and in which order the hooks run. Dialogs come from FakePipeline, which numbers them
 * by load, so "DialogB2" is a DialogB loaded second. A typical test shows dialogs, compares the
 * journal through Take and the order through Queue, then closes and compares again. DialogUtil is
 * static, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include "DialogTestKit.h"
#include "engine/core/Log.h"
#include "game/ui/BattleDialogContext.h"
#include "game/ui/ExitGameDialogCtx.h"
#include "game/ui/GameEndDialogCtx.h"
#include "game/ui/GuideDialogCtx.h"
#include "game/ui/ReviveDialogCtx.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/StartDialogContext.h"
#include "game/ui/WinTipDialogCtx.h"

using namespace game;
using namespace dialogtest;
using Log = std::vector<std::string>;

class DialogUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        DialogUtil::Destroy();
        pipe = std::make_shared<FakePipeline>();
        pipe->Provide<DialogA>();
        pipe->Provide<DialogB>();
        pipe->Provide<DialogZ>();
        pipe->Provide<DialogBChild>();
        DialogUtil::Startup(pipe);
        // Cleared last, since destroying leftovers above may itself write hooks.
        Journal().clear();
    }
    void TearDown() override {
        // Runs while `e` is still alive, as the queued dialogs are objects of that engine.
        DialogUtil::Destroy();
        DialogUtil::Startup(nullptr);
    }
    // Empties the journal as it returns it, so a check covers only the hooks since the last Take.
    static Log Take() { return std::exchange(Journal(), {}); }
    // The bottom of the queue comes first and the top last.
    static std::vector<Dialog<>*> Queue() {
        std::vector<Dialog<>*> out;
        for (const auto& r : DialogUtil::dialogQueue()) out.push_back(r.Get());
        return out;
    }

    engine::Engine e;
    std::shared_ptr<FakePipeline> pipe;
};

TEST_F(DialogUtilTest, StackHidesTheOldTopUntilTheNewOneCloses) {
    auto* a = DialogUtil::ShowDialog<DialogA>(nullptr, DialogShowOption::kStack);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Take(), (Log{"DialogA1.Open", "DialogA1.RestoreFocus", "DialogA1.Show"}));
    auto* b = static_cast<DialogB*>(DialogUtil::ShowDialog<DialogB>(DialogShowOption::kStack));
    EXPECT_FALSE(a->gameObject().activeSelf());
    // The old top loses focus and hides before the new dialog opens, so the two do not hold focus
    // together.
    EXPECT_EQ(Take(), (Log{"DialogA1.LoseFocus", "DialogA1.OnHide", "DialogB2.Open", "DialogB2.RestoreFocus", "DialogB2.Show"}));
    EXPECT_EQ(Queue(), (std::vector<Dialog<>*>{a, b}));
    // Both live under the active scene's container.
    EXPECT_EQ(a->transform().parent(), &DialogUtil::FindContainer("")->transform());
    EXPECT_EQ(DialogUtil::FindContainer("")->name(), "DialogContainer()");

    b->Close();
    EXPECT_TRUE(a->gameObject().activeSelf());
    // Coming back runs OnRestore and RestoreFocus but not Open or Show, which belong to the first
    // display.
    EXPECT_EQ(Take(), (Log{"DialogA1.OnRestore", "DialogA1.RestoreFocus"}));
    EXPECT_EQ(pipe->closed, (Log{"DialogB2"}));
    EXPECT_EQ(Queue(), (std::vector<Dialog<>*>{a}));
}

TEST_F(DialogUtilTest, ToastKeepsTheOldTopVisibleAndRestoresItOnClose) {
    auto* a = DialogUtil::ShowDialog<DialogA>(nullptr, DialogShowOption::kStack);
    Dialog<>* b = DialogUtil::ShowDialog<DialogB>(DialogShowOption::kToast);
    EXPECT_TRUE(a->gameObject().activeSelf());
    Take();
    b->Close();
    // OnRestore runs although the toast had not hidden A, so this hook must cope with a dialog
    // that is already visible.
    EXPECT_EQ(Take(), (Log{"DialogA1.OnRestore", "DialogA1.RestoreFocus"}));
}

TEST_F(DialogUtilTest, ReplaceClosesTheOldTopRestoringTheOneBeneathFirst) {
    Dialog<>* z = DialogUtil::ShowDialog<DialogZ>(DialogShowOption::kStack);
    auto* a = DialogUtil::ShowDialog<DialogA>(nullptr, DialogShowOption::kStack);
    Take();
    Dialog<>* b = DialogUtil::ShowDialog<DialogB>(DialogShowOption::kReplaceCurrent);
    // Closing A gives Z its focus back before B opens. A gets LoseFocus but no OnHide, and Z hears
    // nothing more when B goes on top.
    EXPECT_EQ(Take(), (Log{"DialogA2.LoseFocus", "DialogZ1.OnRestore", "DialogZ1.RestoreFocus", "DialogB3.Open",
                           "DialogB3.RestoreFocus", "DialogB3.Show"}));
    EXPECT_FALSE(engine::IsValid(a));
    EXPECT_EQ(Queue(), (std::vector<Dialog<>*>{z, b}));
}

TEST_F(DialogUtilTest, IgnoreQueueLeavesTheQueueAloneButItsCloseStillRestoresTheTop) {
    Dialog<>* z = DialogUtil::ShowDialog<DialogZ>(DialogShowOption::kStack);
    Take();
    std::vector<std::pair<Dialog<>*, bool>> stack;
    DialogUtil::StackListener listener([&](Dialog<>* d, bool added) { stack.emplace_back(d, added); });
    DialogUtil::RegisterEventDialogStackOperation(listener);
    Dialog<>* b = DialogUtil::ShowDialog<DialogB>(DialogShowOption::ignoreQueue);
    // Outside the queue only Show runs: there is no Open, no focus change and, as checked below,
    // no container as parent.
    EXPECT_EQ(Take(), (Log{"DialogB2.Show"}));
    EXPECT_EQ(Queue(), (std::vector<Dialog<>*>{z}));
    EXPECT_TRUE(stack.empty());
    EXPECT_EQ(b->transform().parent(), nullptr);
    b->Close();
    // Closing does not depend on how the dialog was shown: it restores the top, Z, which had not
    // lost focus, and reports a removal. Listeners can therefore see a removal that had no
    // matching add.
    EXPECT_EQ(Take(), (Log{"DialogZ1.OnRestore", "DialogZ1.RestoreFocus"}));
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack[0], std::make_pair(b, false));
    // The listener refers to the local vector, so it is unregistered before the function returns.
    DialogUtil::UnregisterEventDialogStackOperation(listener);
}

TEST_F(DialogUtilTest, ReQueueingADialogMovesItToTheTopWithRestoreInsteadOfOpen) {
    Dialog<>* z = DialogUtil::ShowDialog<DialogZ>(DialogShowOption::kStack);
    Dialog<>* b = DialogUtil::ShowDialog<DialogB>(DialogShowOption::kToast);
    Take();
    // Z is already queued at the bottom. It gets no second entry: [z, b] becomes [b, z], and B
    // loses focus without being hidden.
    DialogUtil::DoAddAction(z, DialogShowOption::kToast);
    EXPECT_EQ(Take(), (Log{"DialogB2.LoseFocus", "DialogZ1.OnRestore", "DialogZ1.RestoreFocus"}));
    EXPECT_EQ(Queue(), (std::vector<Dialog<>*>{b, z}));
    // Still one entry for each dialog: moving one does not repeat the pipeline's open step.
    EXPECT_EQ(pipe->opened, (Log{"DialogZ1", "DialogB2"}));
}

TEST_F(DialogUtilTest, CloseByClassTakesTheTopmostOfExactlyThatClass) {
    Dialog<>* low = DialogUtil::ShowDialog<DialogB>(DialogShowOption::kToast);
    Dialog<>* high = DialogUtil::ShowDialog<DialogB>(DialogShowOption::kToast);
    Dialog<>* child = DialogUtil::ShowDialog<DialogBChild>(DialogShowOption::kToast);
    // Seen from the top, child is passed over because its type is not DialogB itself; high is the
    // next match and closes, while low stays.
    DialogUtil::CloseDialog<DialogB>();
    EXPECT_EQ(Queue(), (std::vector<Dialog<>*>{low, child}));
    EXPECT_FALSE(engine::IsValid(high));
    EXPECT_TRUE(DialogUtil::IsDialogShowing<DialogBChild>());
    DialogUtil::CloseDialog<DialogB>();
    EXPECT_FALSE(DialogUtil::IsDialogShowing<DialogB>());  // the subclass does not count
    EXPECT_TRUE(DialogUtil::IsDialogShowing<DialogBChild>());
}

TEST_F(DialogUtilTest, ContextIsStoredAndItsCloseActionRunsOnceAfterTheDialogLeft) {
    Dialog<>* z = DialogUtil::ShowDialog<DialogZ>(DialogShowOption::kStack);
    auto ctx = std::make_shared<PlainCtx>();
    ctx->value = 7;
    std::vector<std::string> seen;
    // Notes the state at the moment it runs: z is on top and visible, so the action comes after
    // both the removal and the restore.
    ctx->onCloseAction = [&] {
        seen.push_back(DialogUtil::GetTopMostDialog() == z ? "after, z on top" : "wrong");
        seen.push_back(z->gameObject().activeSelf() ? "z shown" : "z hidden");
    };
    auto* a = DialogUtil::ShowDialog<DialogA>(ctx, DialogShowOption::kStack);
    // Drops the test's own share, so the value below survives only because the dialog holds the
    // context itself.
    ctx.reset();
    ASSERT_NE(a->dialogContext, nullptr);
    EXPECT_EQ(a->dialogContext->value, 7);
    a->Close();
    a->Close();  // a second close does nothing
    EXPECT_EQ(seen, (Log{"after, z on top", "z shown"}));
    EXPECT_EQ(pipe->closed, (Log{"DialogA2"}));

    // A context of the wrong type is not stored.
    auto* other = DialogUtil::ShowDialog<DialogA>(std::make_shared<DialogContext>(), DialogShowOption::kToast);
    EXPECT_EQ(other->dialogContext, nullptr);
}

TEST_F(DialogUtilTest, ADialogThatCannotBeLoadedLogsTwiceAndQueuesNothing) {
    std::vector<std::string> errors;
    engine::log::Capture cap([&](auto, const std::string& s) { errors.push_back(s); });
    EXPECT_EQ(DialogUtil::ShowDialog<Missing>(nullptr, DialogShowOption::kStack), nullptr);
    // FakePipeline logs nothing when it has no maker, so both lines come from the code around it.
    EXPECT_EQ(errors, (Log{"no find dialog => dialogtest::Missing", "[DialogUtil] no find dialog => dialogtest::Missing"}));
    EXPECT_TRUE(Queue().empty());
}

TEST_F(DialogUtilTest, EscapeClosesOnlyAClosableTopAndCloseAllEmptiesEverything) {
    // False means there was no dialog to handle the request. With a top that refuses to close, the
    // result below is true although the queue stays as it was.
    EXPECT_FALSE(DialogUtil::ProcessEscapeRequest());
    auto* b = static_cast<DialogB*>(DialogUtil::ShowDialog<DialogB>(DialogShowOption::kStack));
    auto* z = static_cast<DialogZ*>(DialogUtil::ShowDialog<DialogZ>(DialogShowOption::kStack));
    z->closable = false;
    EXPECT_TRUE(DialogUtil::ProcessEscapeRequest());
    EXPECT_EQ(Queue().size(), 2u);
    z->closable = true;
    EXPECT_TRUE(DialogUtil::ProcessEscapeRequest());
    EXPECT_EQ(Queue(), (std::vector<Dialog<>*>{b}));

    // Later dialogs go into a container for this scene, while b stays in the one for the empty
    // scene name.
    DialogUtil::SetActiveScene("Battle");
    DialogUtil::ShowDialog<DialogZ>(DialogShowOption::kToast);
    engine::GameObject* battle = DialogUtil::FindContainer("Battle");
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->name(), "DialogContainer(Battle)");
    DialogUtil::CloseAll();
    EXPECT_TRUE(Queue().empty());
    // DialogZ2 was closed by the escape; CloseAll then works from the top down, DialogZ3 before
    // DialogB1.
    EXPECT_EQ(pipe->closed, (Log{"DialogZ2", "DialogZ3", "DialogB1"}));
    EXPECT_FALSE(engine::IsValid(battle));
    EXPECT_EQ(DialogUtil::FindContainer("Battle"), nullptr);
}

TEST_F(DialogUtilTest, DestroyedEntriesAreDroppedWhenASearchPassesThem) {
    Dialog<>* b = DialogUtil::ShowDialog<DialogB>(DialogShowOption::kStack);
    Dialog<>* z = DialogUtil::ShowDialog<DialogZ>(DialogShowOption::kToast);
    // This bypasses DialogUtil, so the queue is not told and still counts two entries.
    engine::Destroy(&z->gameObject());
    EXPECT_EQ(DialogUtil::dialogQueue().size(), 2u);
    EXPECT_EQ(DialogUtil::GetTopMostDialog(), nullptr);
    DialogUtil::PopTopDialog();  // nothing to restore
    // The search runs from the top down: it meets the dead entry at index 1 before b at index 0
    // and removes it on the way.
    EXPECT_EQ(DialogUtil::FindIndex([&](Dialog<>& d) { return &d == b; }), 0);
    EXPECT_EQ(Queue(), (std::vector<Dialog<>*>{b}));
}

TEST_F(DialogUtilTest, DialogCanvasMatchesTheScreenShape) {
    struct Case {
        int w, h;
        ScreenMatchType type;
        float match;
    };
    // The reference shape is 1080 x 1920, a ratio of 1.78. 1800 / 1080 = 1.67 is squatter, so the
    // height is matched (1.0); 2400 / 1080 = 2.22 is taller, so the width is (0.0). An equal ratio
    // counts as width.
    for (const Case& c : {Case{1080, 1920, ScreenMatchType::Width, 0.0f}, Case{1080, 1800, ScreenMatchType::Height, 1.0f},
                          Case{1080, 2400, ScreenMatchType::Width, 0.0f}}) {
        engine::Screen::SetSize(c.w, c.h);
        EXPECT_EQ(ScreenKit::CalcScreenMatchType(), c.type) << c.w << "x" << c.h;
        Dialog<>* d = DialogUtil::ShowDialog<DialogB>(DialogShowOption::kToast);
        EXPECT_EQ(d->GetComponent<engine::Canvas>()->matchWidthOrHeight(), c.match);
    }
    engine::Screen::SetSize(1080, 1800);
    // The matched side keeps its reference size and the other side follows: 1920 / 1800 * 1080 =
    // 1152 units wide. At 1080 x 2400 the scale is 1, so the canvas equals the screen.
    EXPECT_FLOAT_EQ(ScreenKit::GetCanvasWidth(), 1920.0f / 1800.0f * 1080.0f);
    EXPECT_FLOAT_EQ(ScreenKit::GetCanvasHeight(), 1920.0f);
    engine::Screen::SetSize(1080, 2400);
    EXPECT_FLOAT_EQ(ScreenKit::GetCanvasWidth(), 1080.0f);
    EXPECT_FLOAT_EQ(ScreenKit::GetCanvasHeight(), 2400.0f);
}

namespace {
class EndLike : public Dialog<GameEndDialogCtx> {
public:
    std::string shown;
    // Reads the context inside Show, so "win" can appear only if the context was stored before
    // Show ran.
    void Show() override { shown = dialogContext ? (dialogContext->IsWin ? "win" : "lose") : "none"; }
};
}  // namespace

TEST_F(DialogUtilTest, TheGamesContextRecordsTravelWithTheirDialog) {
    pipe->Provide<EndLike>();
    auto ctx = std::make_shared<GameEndDialogCtx>();
    ctx->IsWin = true;
    ctx->RewardCoinNum = 30;
    auto* end = DialogUtil::ShowDialog<EndLike>(ctx, DialogShowOption::kStack);
    EXPECT_EQ(end->shown, "win");
    EXPECT_EQ(end->dialogContext->RewardCoinNum, 30);
    // A revive context's controller reference is weak: empty here, never dangling.
    ReviveDialogCtx revive;
    EXPECT_FALSE(revive.BattleController);
    WinTipDialogCtx tip;
    EXPECT_EQ(tip.iconId, 0);
    EXPECT_EQ(tip.tipType, TipType::Eliminate);
    // The wrong record type is dropped, not misread.
    auto* other = DialogUtil::ShowDialog<EndLike>(std::make_shared<ExitGameDialogCtx>(), DialogShowOption::kToast);
    // A refused context does not stop the dialog: it is still shown, with a null dialogContext
    // that Show has to check for.
    EXPECT_EQ(other->shown, "none");
}

TEST_F(DialogUtilTest, ClosedEventAndHidingTheWholeSceneContainer) {
    std::vector<Dialog<>*> closedSeen;
    UiEvent<Dialog<>*>::Listener onClosed([&](Dialog<>* d) {
        // Raised first: the dialog is still queued and alive.
        EXPECT_EQ(DialogUtil::GetTopMostDialog(), d);
        closedSeen.push_back(d);
    });
    // The event is static and the listener refers to a local vector, so it has to be removed
    // again. z closes after that, which is why only b is recorded.
    Dialog<>::onDialogClosed().Add(onClosed);
    Dialog<>* z = DialogUtil::ShowDialog<DialogZ>(DialogShowOption::kStack);
    Dialog<>* b = DialogUtil::ShowDialog<DialogB>(DialogShowOption::kToast);
    DialogUtil::HidePrevious();
    EXPECT_FALSE(z->gameObject().activeInHierarchy());
    Take();
    DialogUtil::ShowPreviousDialog();
    EXPECT_TRUE(b->gameObject().activeInHierarchy());
    // Only b, the top of the queue, gets the restore hooks; z beneath it gets none.
    EXPECT_EQ(Take(), (Log{"DialogB2.OnRestore", "DialogB2.RestoreFocus"}));
    b->Close();
    Dialog<>::onDialogClosed().Remove(onClosed);
    z->Close();
    EXPECT_EQ(closedSeen, (std::vector<Dialog<>*>{b}));
}
