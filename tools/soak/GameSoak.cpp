/*
 * Drives the whole game from its launch scene through many plays, steering it with pointer events
 * and counting what goes wrong in a SoakReport. Run builds one SoakRun and calls Start once, then
 * Play until the asked number is reached or a play gets stuck. Within a play, each turn looks up
 * the battle afresh and then either answers a dialog or makes one random move. Game time passes
 * only through Frames, which the waiting helpers and the pointer share. Broken rules, stuck waits
 * and logged errors all end up in the same report, which the caller's AfterPlay sees between
 * plays.
 */
#include "tools/soak/GameSoak.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <set>

#include "content/flow/GameScenes.h"
#include "tools/soak/SoakInvariants.h"
#include "tools/soak/SoakNoise.h"
#include "tools/soak/TrayPointer.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GameServices.h"
#include "game/battle_screens/BattleDialog.h"
#include "game/battle_screens/ExitGameDialog.h"
#include "game/battle_screens/UIPropView.h"
#include "game/board/Grid.h"
#include "game/board/Tray.h"
#include "game/board/WorkBench.h"
#include "tools/bot/BotMoveChooser.h"
#include "tools/bot/BotViewReader.h"
#include "game/data/ConfigManager.h"
#include "game/data/PropType.h"
#include "game/data/UserDataManager.h"
#include "game/flow/GameLauncher.h"
#include "game/scenes/SceneLoader.h"
#include "game/level/BattleController.h"
#include "game/level/Desk.h"
#include "game/level/PropManager.h"
#include "game/level/RocketColView.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/DialogUtil.h"
#include "game/ui/StartDialog.h"

namespace game::tools {
namespace {

// One step of game time. The limits below are counted in it: 30 s of patience is about 900 frames,
// 4 s of settling about 120.
constexpr float kFrame = 1.0f / 30.0f;
// Long enough for a scene switch, a dialog's opening or a level's set-up.
constexpr double kPatienceSeconds = 30.0;
// After an input, frames run until nothing animates, or this long at most.
constexpr double kSettleSeconds = 4.0;
// A point of stamina comes back within this (300 s and a little).
constexpr double kStaminaWaitSeconds = 310.0;

// The soak's own folder for the player's save and preferences, removed afterwards.
class SoakFolder {
public:
    // The random suffix keeps soaks that run at the same time from sharing a save.
    SoakFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("critter-bench-soak-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    // The error_code overload reports a failed removal instead of throwing, which must not happen
    // in a destructor.
    ~SoakFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Null whenever the current scene is not the battle, or no root object of it carries the
// controller. A press can switch scenes, so callers ask again rather than keep the pointer across
// turns.
BattleController* Battle() {
    if (SceneLoader::CurrentScene() != "Battle") return nullptr;
    const auto scene = SceneLoader::scenes().find("Battle");
    if (scene == SceneLoader::scenes().end()) return nullptr;
    for (const auto& root : scene->second.rootObjects)
        if (auto* battle = root ? root->GetComponent<BattleController>() : nullptr) return battle;
    return nullptr;
}

// Only buttons that would react now. An empty result therefore also covers a dialog whose buttons
// are not interactable yet, and callers run frames instead of pressing.
std::vector<AnimatedButton*> Buttons(Dialog<>& dialog) {
    std::vector<AnimatedButton*> out;
    for (AnimatedButton* b : dialog.gameObject().GetComponentsInChildren<AnimatedButton>())
        if (b->Interactable()) out.push_back(b);
    return out;
}

// The battle's own screen sits in the dialog queue too, so "a dialog is on top" is not enough to
// mean an interruption. A null dialog gives false.
bool IsBattleScreen(Dialog<>* dialog) { return dynamic_cast<BattleDialog*>(dialog) != nullptr; }

// One running game and the player in front of it. The members' order matters: they are built from
// the top down and destroyed from the bottom up, whatever order the constructor lists them in.
class SoakRun {
public:
    SoakRun(std::uint32_t seed, SoakReport& report)
        : report_(report),
          noise_(seed),
          clock_(std::make_shared<engine::ManualClock>()),
          wall_(std::make_shared<engine::ManualWallClock>(std::chrono::system_clock::now())),
          engine_(engine::EngineClocks{clock_, wall_}),
          pointer_(engine_, [this](int frames) { Frames(frames); }),
          capture_([this](spdlog::level::level_enum level, const std::string& line) { OnLog(level, line); }) {
        // The paths and the seed must be set before StartGame, so that the game finds its save in
        // the soak's folder and its random draws follow the seed from the first one.
        engine_.platform().SetPaths(engine::Paths(folder_.path() / "data", folder_.path() / "config"));
        engine::Random::Seed(seed);
        content::StartGame(engine_);
    }
    // Runs before any member is destroyed, so the engine is still whole when it is asked to quit.
    ~SoakRun() { engine_.RequestQuit(); }

    // False when the game never reached its hall.
    bool Start() {
        if (!Until([] { return StartPage() != nullptr; }, "the hall's start page")) return false;
        UserDataManager::UserData().IsGuideFinish = true;
        return true;
    }

    // One play; false when the game is stuck and the soak cannot go on.
    bool Play() {
        noise_.StartPlay();
        if (!Arrive()) return false;
        for (int turn = 0; turn < GameSoak::kMaxTurns; ++turn) {
            // Null here means the previous turn led out of the battle, since Arrive has already
            // seen one; that play counts as left, neither won nor lost.
            BattleController* battle = Battle();
            if (!battle) {
                ++report_.left;
                return EndPlay();
            }
            if (battle->Result() != LevelResult::Playing) {
                if (!AwaitEndDialog()) return false;
                // The invariants describe a board at rest, so they are skipped when the settle
                // limit passes with something still moving.
                if (Settle()) {
                    Check(SoakInvariants::CheckBoard(*battle, AllTrays()));
                    Check(SoakInvariants::CheckLevel(*battle, true));
                }
                PressPropsAfterTheEnd(*battle);
                // Read before the button press, because the press may leave the scene and take the
                // controller with it. A result that is neither Won nor Lost, such as a revive
                // offer, does not end the play: the loop goes on and the next turn sees what the
                // answer led to.
                const LevelResult result = battle->Result();
                PressAnyButton();  // a revive offer's answer goes on with the play (or ends it next turn)
                if (result == LevelResult::Won || result == LevelResult::Lost) {
                    ++(result == LevelResult::Won ? report_.won : report_.lost);
                    return EndPlay();
                }
                Settle();
                continue;
            }
            if (Dialog<>* top = DialogUtil::GetTopMostDialog(); top && !IsBattleScreen(top)) {
                // The exit question (or a toast, a tip): answered like any other dialog.
                if (Buttons(*top).empty()) Frames(1);
                else PressAnyButton();
                Settle();
                continue;
            }
            // Tested after the dialogs, so the battle screen is on top or no dialog is. Leaving
            // may take more than one turn; the loop tries again until Battle() is null.
            if (turn >= GameSoak::kEndlessTurns && battle->GetLevelMode() == LevelMode::Endless) {
                Leave();
                continue;
            }
            Turn(*battle);
        }
        return Broken("the level did not end within " + std::to_string(GameSoak::kMaxTurns) + " turns");
    }

private:
    static StartDialog* StartPage() {
        for (const auto& dialog : DialogUtil::dialogQueue())
            if (auto* start = dynamic_cast<StartDialog*>(dialog.Get()); start && start->gameObject().activeInHierarchy())
                return start;
        return nullptr;
    }

    // Both clocks move before the tick, so the engine sees the new time in it. The wall clock gets
    // whole milliseconds and lags a little: the 310 s stamina wait is about 9300 frames, which
    // moves it by 306.9 s, still past the 300 s needed.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock_->Advance(kFrame);
            wall_->Advance(std::chrono::milliseconds(33));
            engine_.Tick(kFrame);
        }
    }

    // Frames until `arrived` holds; a broken invariant when it never does.
    bool Until(const std::function<bool()>& arrived, const std::string& what, double seconds = kPatienceSeconds) {
        // The condition is tested before the first frame, so one that already holds costs no game
        // time. A start-up error ends the wait at once instead of using up the whole limit.
        for (double t = 0.0; !arrived(); t += kFrame) {
            if (t > seconds) return Broken("the game never reached " + what);
            if (const auto& failure = GameLauncher::StartupError()) return Broken("start-up failed: " + *failure);
            Frames(1);
        }
        return true;
    }

    // Frames until no wait or tween is left (the idle animations' timer and the hall's
    // own loops never end, so timers do not count); false when the settle limit came first.
    bool Settle() {
        // At least one frame runs before the test, so an input just given has a tick in which to
        // start its waits and tweens.
        for (double t = 0.0; t < kSettleSeconds; t += kFrame) {
            Frames(1);
            if (engine_.tasks().pendingWaitCount() == 0 && engine_.tweens().activeCount() == 0) return true;
        }
        return false;
    }

    // To a level being played: from the hall through the start button (waiting for
    // stamina when there is none), past any dialog left over the battle.
    bool Arrive() {
        // Each attempt looks at where the game is now and takes one step towards a level, so it
        // works from the hall as well as from a battle left under an end dialog.
        for (int attempt = 0; attempt < 20; ++attempt) {
            BattleController* battle = Battle();
            Dialog<>* top = DialogUtil::GetTopMostDialog();
            // The battle screen on top means no other dialog covers the desk. The first trays can
            // still be on their way then, hence the further wait for one that can be dragged.
            if (battle && battle->Result() == LevelResult::Playing && battle->GetWorkBench() && IsBattleScreen(top))
                return Until([battle] { return battle->GetDesk() && HasWaitingTray(*battle->GetDesk()); },
                             "a level's first trays");
            if (battle) {
                // An end dialog whose button did not lead on (no stamina to try again).
                if (top && !Buttons(*top).empty()) PressAnyButton();
                Settle();
                continue;
            }
            if (StartPage() && !PressStart(*StartPage())) return false;
        }
        return Broken("the game never came back to a level");
    }

    bool PressStart(StartDialog& page) {
        // With stamina left the right side is not evaluated and no time passes. Otherwise the
        // player stays in the hall until a point is back, and a wait that runs out is already
        // reported by Until.
        if (UserDataManager::UserData().PhysicalPower <= 0 &&
            !Until([] { return UserDataManager::UserData().PhysicalPower > 0; }, "a point of stamina back",
                   kStaminaWaitSeconds))
            return false;
        if (!page.startBtn) return Broken("the start page has no start button");
        Press(*page.startBtn);
        return Until([] { return Battle() != nullptr && IsBattleScreen(DialogUtil::GetTopMostDialog()); },
                     "the battle after pressing start");
    }

    // Empty desk slots and trays already put on the bench do not count.
    static bool HasWaitingTray(const Desk& desk) {
        for (const auto& t : desk.trays())
            if (t && !t->IsBePlaced()) return true;
        return false;
    }

    bool AwaitEndDialog() {
        return Until(
            [] {
                Dialog<>* top = DialogUtil::GetTopMostDialog();
                return top && !IsBattleScreen(top) && !Buttons(*top).empty();
            },
            "an end dialog with buttons");
    }

    // After a play: the player's record and the save, then the next play's report.
    bool EndPlay() {
        // The save is read once the play's last waits are over. The checks come before the set is
        // cleared and the count goes up, so their lines still belong to this play: with 4 plays
        // done they read "play 5".
        Settle();
        Check(SoakInvariants::CheckPlayer(UserDataManager::UserData()));
        Check(SoakInvariants::CheckSave(std::filesystem::path(UserDataManager::UserPath()) / UserDataManager::kFileName));
        seenThisPlay_.clear();
        ++report_.plays;
        report_.gameSeconds = engine_.time();
        return true;
    }

    // Every active tray of the game's scenes.
    std::vector<const Tray*> AllTrays() {
        std::vector<const Tray*> out;
        for (engine::Scene* scene : engine_.scenes().loadedScenes())
            for (engine::GameObject* root : scene->GetRootGameObjects())
                for (const Tray* tray : root->GetComponentsInChildren<Tray>()) out.push_back(tray);
        return out;
    }

    // One random move, then either a short hurried pause or a full settle with checks.
    void Turn(BattleController& battle) {
        const SoakMove move = noise_.NextMove();
        switch (move) {
            case SoakMove::BotDrop: BotDrop(battle); break;
            case SoakMove::CarelessDrop: CarelessDrop(battle); break;
            case SoakMove::BadDrop: BadDrop(battle); break;
            case SoakMove::Hammer: {
                const GridIndex cell = noise_.AnyCell();
                // Without a grid at the drawn cell the turn passes with no prop used. A cell that
                // holds no tray is still tried.
                const Grid* grid = battle.GetWorkBench()->GridAt(cell);
                if (grid) UseProp(PropType::OneRemove, [&] {
                    PropManager::Instance().UseProp(PropType::OneRemove, grid->GridPos(), 0.0f, cell).Forget();
                });
                break;
            }
            case SoakMove::Rocket: {
                const int column = noise_.AnyColumn();
                UseProp(PropType::ColumnRemove, [column] {
                    // The rocket is launched through its view, so a marker object is made to carry
                    // the column and is given up for destruction right after the launch.
                    engine::GameObject* marker = engine::GameObject::Create("RocketColView");
                    auto* view = marker->AddComponent<RocketColView>();
                    view->index = column;
                    view->Launch();
                    engine::Destroy(marker);
                });
                break;
            }
            case SoakMove::Refresh:
                UseProp(PropType::Refresh, [] {
                    PropManager::Instance().UseProp(PropType::Refresh, glm::vec3(0.0f), 0.0f, {0, 0}).Forget();
                });
                break;
            // Any interactable button of the top dialog, drawn at random. If it opens a question,
            // the next turn answers that.
            case SoakMove::Home: PressAnyButton(); break;
            case SoakMove::Pause: Frames(30); break;
        }
        // A hurried turn lets the next input arrive while the board is still moving, so no
        // invariant is checked after it.
        if (noise_.Hurried()) {
            Frames(noise_.HurriedFrames());
        } else if (Settle() && Battle() == &battle) {
            // The move may have left the battle and destroyed the controller. Comparing addresses
            // does not touch it, and the checks run only when it is still the current one.
            Check(SoakInvariants::CheckBoard(battle, AllTrays()));
            Check(SoakInvariants::CheckLevel(battle, false));
        }
    }

    // Every prop button pressed once the level has ended: nothing may be spent, nothing on
    // the bench or the desk may change.
    void PressPropsAfterTheEnd(BattleController& battle) {
        UIPropView* bar = nullptr;
        for (engine::Scene* scene : engine_.scenes().loadedScenes())
            for (engine::GameObject* root : scene->GetRootGameObjects())
                for (UIPropView* view : root->GetComponentsInChildren<UIPropView>()) bar = bar ? bar : view;
        if (!bar) return;
        // A copy, while `after` below refers to the live record; with a reference here the two
        // would always be equal.
        const UserData before = UserDataManager::UserData();
        const std::vector<const Tray*> trays = AllTrays();
        for (PropType type : {PropType::Refresh, PropType::OneRemove, PropType::ColumnRemove}) {
            bar->OnClick(static_cast<int>(type));
            Frames(3);
        }
        const UserData& after = UserDataManager::UserData();
        if (after.CoinNum != before.CoinNum || after.ResetProp != before.ResetProp ||
            after.HammerProp != before.HammerProp || after.RocketProp != before.RocketProp)
            Check({"a prop was spent after the level ended"});
        // The lists are compared pointer by pointer, so a tray added, removed or moved to another
        // place in the order shows up. A result back at Playing would mean that a prop revived the
        // level.
        if (AllTrays() != trays || battle.Result() == LevelResult::Playing)
            Check({"a prop acted after the level ended"});
    }

    std::vector<const Tray*> Waiting(BattleController& battle) {
        std::vector<const Tray*> waiting;
        for (const auto& tray : battle.GetDesk()->trays())
            if (tray && !tray->IsBePlaced()) waiting.push_back(tray.Get());
        return waiting;
    }

    // The bot gets the bench, the waiting trays and the current target, and answers with a tray id
    // and a cell. Both are looked up again here, because the drag needs the real objects.
    void BotDrop(BattleController& battle) {
        const std::vector<const Tray*> waiting = Waiting(battle);
        const BotView view = BotViewReader::Read(*battle.GetWorkBench(), waiting, battle.CurTargetDrink);
        const auto move = BotMoveChooser::Choose(view);
        const Tray* tray = nullptr;
        for (const Tray* t : waiting)
            if (move && t->Id() == move->trayId) tray = t;
        const Grid* cell = move ? battle.GetWorkBench()->GridAt(move->cell) : nullptr;
        if (!tray || !cell) {
            Frames(30);  // a batch on its way, or nowhere to go: the game moves on by itself
            return;
        }
        pointer_.Drag(*tray, cell->GridPos());
        ++report_.drops;
    }

    // The endless level goes on while the bench has room: the player has had enough.
    void Leave() {
        // Each cast gives null when another dialog is on top, and that press is skipped. The home
        // button has to settle first, since the exit question is what it brings up.
        auto* screen = dynamic_cast<BattleDialog*>(DialogUtil::GetTopMostDialog());
        if (screen && screen->homeBtn) Press(*screen->homeBtn);
        Settle();
        auto* question = dynamic_cast<ExitGameDialog*>(DialogUtil::GetTopMostDialog());
        if (question && question->exitBtn) Press(*question->exitBtn);
        Settle();
    }

    void CarelessDrop(BattleController& battle) {
        const std::vector<const Tray*> waiting = Waiting(battle);
        const auto cell = noise_.FreeCell(*battle.GetWorkBench());
        // With no tray or no free cell there is nothing to drop, and the random index below needs
        // at least one tray to choose from.
        if (waiting.empty() || !cell) return;
        const Tray& tray = *waiting[static_cast<size_t>(noise_.Button(static_cast<int>(waiting.size())))];
        pointer_.Drag(tray, battle.GetWorkBench()->GridAt(*cell)->GridPos());
        ++report_.drops;
    }

    void BadDrop(BattleController& battle) {
        const std::vector<const Tray*> waiting = Waiting(battle);
        if (waiting.empty()) return;
        const Tray& tray = *waiting[static_cast<size_t>(noise_.Button(static_cast<int>(waiting.size())))];
        const SoakBadDrop where = noise_.BadDrop(*battle.GetWorkBench());
        // No cell in the draw, or a cell without a grid, turns the drop into one beyond the bench.
        const Grid* cell = where.cell ? battle.GetWorkBench()->GridAt(*where.cell) : nullptr;
        // Off the bench: beyond its far edge, where no cell is.
        const glm::vec3 at = cell ? cell->GridPos() : WorkBench::GetPoint({0, 1}) + glm::vec3(0.0f, 0.0f, 4.0f);
        pointer_.Drag(tray, at);
        ++report_.badDrops;
    }

    // Uses a prop as the prop bar offers it: when owned, or affordable for coins.
    template <class Use>
    void UseProp(PropType type, const Use& use) {
        // The stock is read before the use, so the payment below depends on what the player had at
        // the time. With 0 owned and a price of 100, 99 coins refuse the prop and 100 allow it.
        const int owned = UserDataManager::GetPropNum(static_cast<int>(type));
        const PropConfigData* data = ConfigManager::Instance().GetPropData(type);
        if (!data || (owned == 0 && UserDataManager::UserData().CoinNum < data->Coin)) return;
        use();
        // Takes one from the stock only when there was one; a prop used on coins leaves the count
        // at 0 instead of going to -1.
        if (owned > 0) UserDataManager::OnPropNumChange(static_cast<int>(type), -1);
        ++report_.props;
    }

    // Does nothing without a dialog or an interactable button, so callers need not test first.
    void PressAnyButton() {
        Dialog<>* top = DialogUtil::GetTopMostDialog();
        if (!top) return;
        const std::vector<AnimatedButton*> buttons = Buttons(*top);
        if (buttons.empty()) return;
        Press(*buttons[static_cast<size_t>(noise_.Button(static_cast<int>(buttons.size())))]);
    }

    // The button is not touched after the tap, as what it sets off may destroy it.
    void Press(AnimatedButton& button) {
        pointer_.Tap(button);
        ++report_.presses;
    }

    // A rule broken on a settled board stays broken until the board changes: each line
    // counts once per play.
    void Check(const std::vector<std::string>& broken) {
        // insert reports true only for a line not yet in the set. A line that holds for 50 turns
        // counts once in this play and again in the next.
        for (const std::string& line : broken)
            if (seenThisPlay_.insert(line).second) Broken(line);
    }

    // Always returns false, so a step that fails can report and give up in one return statement.
    // Calls made straight to it are counted each time, without the once-per-play rule.
    bool Broken(const std::string& what) {
        ++report_.broken;
        Keep("play " + std::to_string(report_.plays + 1) + ": " + what);
        return false;
    }

    // Called by the log capture for each line; anything below error level is dropped. Repeated
    // errors are all counted.
    void OnLog(spdlog::level::level_enum level, const std::string& line) {
        if (level < spdlog::level::err) return;
        ++report_.errors;
        Keep("play " + std::to_string(report_.plays + 1) + ": logged: " + line);
    }

    // Keeps the first 20 lines and drops later ones, while the counters go on.
    void Keep(std::string line) {
        if (report_.problems.size() < SoakReport::kMaxProblems) report_.problems.push_back(std::move(line));
    }

    std::set<std::string> seenThisPlay_;
    // Belongs to the caller and must outlive this object, because log lines are counted into it as
    // well.
    SoakReport& report_;
    SoakNoise noise_;
    // Declared before the engine, so the folder is removed only after the engine has gone and can
    // write nothing more into it.
    SoakFolder folder_;
    std::shared_ptr<engine::ManualClock> clock_;
    std::shared_ptr<engine::ManualWallClock> wall_;
    GameServices services_;  // before the engine: fresh for it, dropped after it
    engine::Engine engine_;
    TrayPointer pointer_;
    // Last on purpose: OnLog uses the members above, so they exist before the first line arrives
    // and the capture ends before they do.
    engine::log::Capture capture_;
};

}  // namespace

SoakReport GameSoak::Run(int plays, std::uint32_t seed, const AfterPlay& afterPlay) {
    SoakReport report;
    SoakRun run(seed, report);
    // A failed start is already in the report as broken, so it comes back with 0 plays but not
    // clean.
    if (!run.Start()) return report;
    for (int i = 0; i < plays; ++i) {
        // A stuck play ends the soak without its afterPlay call; the report keeps the reason.
        if (!run.Play()) break;
        if (afterPlay) afterPlay(report);
    }
    return report;
}

}  // namespace game::tools
