#include "tools/scenario/ScenarioRunner.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string_view>

#include "content/flow/GameScenes.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/Timers.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GameServices.h"
#include "game/battle_screens/BattleDialog.h"
#include "game/battle_screens/ExitGameDialog.h"
#include "game/battle_screens/GameEndDialog.h"
#include "game/battle_screens/GuideDialog.h"
#include "game/battle_screens/ReviveDialog.h"
#include "game/board/Grid.h"
#include "game/board/StuffBase.h"
#include "game/board/Tray.h"
#include "game/board/WorkBench.h"
#include "game/data/ConfigManager.h"
#include "game/data/EventManager.h"
#include "game/data/GameDefine.h"
#include "game/data/GameOptions.h"
#include "game/data/UserDataManager.h"
#include "game/assets/AssetLoader.h"
#include "game/flow/GameLauncher.h"
#include "game/flow/GameplayFlowHandler.h"
#include "game/scenes/SceneDefines.h"
#include "game/scenes/SceneLoader.h"
#include "game/level/BattleController.h"
#include "game/ui/BattleDialogs.h"
#include "game/level/BoxObs.h"
#include "game/level/Desk.h"
#include "game/level/PropManager.h"
#include "game/level/RocketColView.h"
#include "game/platform/AnalyticsUtil.h"
#include "game/ui/DialogUtil.h"
#include "game/ui/StartDialog.h"

namespace game::tools {
namespace {

using nlohmann::json;
// A player's frame: the finger's moves and the rocket's flight through the cells are
// played at it.
constexpr float kFrame = 1.0f / 30.0f;
// Waiting for the level to come to rest needs no finer frame than this: every rule of a
// level runs on delays and timers, which any frame meets, while tweens only draw. Five
// frames a second keep headless play (the bot, balancing) fast.
constexpr float kSettleFrame = 0.2f;
constexpr double kSettleLimitSeconds = 120.0;
constexpr double kStartLimitSeconds = 30.0;

constexpr std::string_view kRunFolderPrefix = "critter-bench-scenario-";

std::filesystem::path UniqueName(const std::filesystem::path& parent) {
    std::random_device rd;
    return parent / (std::string(kRunFolderPrefix) + std::to_string(::getpid()) + "-" + std::to_string(rd()));
}

// Folders left by runs whose process was killed before it could remove them: named after
// a process that no longer exists.
void RemoveOrphanedRunFolders(const std::filesystem::path& parent) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(kRunFolderPrefix)) continue;
        const long pid = std::strtol(name.c_str() + kRunFolderPrefix.size(), nullptr, 10);
        std::error_code ignored;
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(it->path(), ignored);
    }
}

// A private folder for the run's save, preferences and tables, removed afterwards. It
// lies in memory when the machine offers a memory file system: the saves a level makes
// are then no disk writes.
class RunFolder {
public:
    RunFolder() {
        std::error_code ec;
        const std::filesystem::path memory = "/dev/shm";
        const bool inMemory = std::filesystem::is_directory(memory, ec) && ::access(memory.c_str(), W_OK) == 0;
        const std::filesystem::path parent = inMemory ? memory : std::filesystem::temp_directory_path();
        RemoveOrphanedRunFolders(parent);
        path_ = UniqueName(parent);
        std::filesystem::create_directories(path_, ec);
        if (ec) throw ScenarioError("cannot make a folder for the run: " + ec.message());
    }
    ~RunFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The tables a run reads: the shipped assets folder itself, read only; with a scenario's
// own level or layout table, a folder of the run linking every other shipped file and
// holding those tables, so the shipped files are never written.
std::filesystem::path PrepareAssets(const Scenario& s, const std::filesystem::path& runFolder) {
    const std::filesystem::path shipped = engine::AssetRegistry::DefaultAssetsDir();
    if (!s.levelTable && !s.stuffTable) return shipped;
    const std::string n = std::to_string(s.level);
    std::map<std::string, const std::string*> own;
    if (s.levelTable) own[GameDefine::LevelConfigDataFileNameBase + n] = &*s.levelTable;
    if (s.stuffTable) own[GameDefine::StuffNameBase + n] = &*s.stuffTable;

    const std::filesystem::path assets = runFolder / "assets";
    std::error_code ec;
    std::filesystem::create_directories(assets / "config", ec);
    for (std::filesystem::recursive_directory_iterator it(shipped, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || own.contains(it->path().stem().string())) continue;
        const std::filesystem::path link = assets / std::filesystem::relative(it->path(), shipped, ec);
        std::filesystem::create_directories(link.parent_path(), ec);
        if (!ec) std::filesystem::create_symlink(std::filesystem::absolute(it->path()), link, ec);
        if (ec) break;
    }
    if (ec) throw ScenarioError("the game's assets cannot be read from " + shipped.string() + ": " + ec.message());
    for (const auto& [address, text] : own) {
        std::ofstream out(assets / "config" / (address + ".csv"), std::ios::binary | std::ios::trunc);
        out << *text;
        if (!out) throw ScenarioError("cannot write the scenario's table " + address);
    }
    return assets;
}


std::string NoSuchLevel(int level, int count) {
    return "level " + std::to_string(level) + " does not exist: the campaign has levels 1 to " + std::to_string(count);
}

std::string Name(DrinkType kind) { return std::string(EnumName(kind)); }
std::string CellText(GridIndex i) { return std::to_string(i.row) + "," + std::to_string(i.column); }

json Kinds(const Tray& tray) {
    json out = json::array();
    for (const auto& d : tray.Drinks())
        if (d) out.push_back(Name(d->Type()));
    return out;
}

// What the level reports, as the output's event strings, in the order it happens.
class EventLog : public BattleController::Observer {
public:
    EventLog() {
        EventManager::Instance().OnAddListener(EventEnum::OnRefreshTarget, this, &EventLog::OnRemoved);
    }
    ~EventLog() override {
        if (EventManager::HasInstance())
            EventManager::Instance().OnRemoveListener(EventEnum::OnRefreshTarget, this, &EventLog::OnRemoved);
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void OnGroupCleared(DrinkType kind) override { Add("cleared " + Name(kind)); }
    void OnRoundStarted(int round) override { Add("round " + std::to_string(round)); }
    void OnLevelEnded(LevelResult result) override {
        Add(result == LevelResult::Won ? "won" : result == LevelResult::Lost ? "lost" : "revive offered");
    }
    void OnLockBoxOpened(GridIndex i) override { Add("lockbox opened " + CellText(i)); }
    void OnRemoved(DrinkType kind) { Add("removed " + Name(kind)); }
    void Refused(const char* what) { Add(std::string("refused ") + what); }
    // Hears the hits of every box standing on `bench` now (boxes are only made with it).
    void WatchBoxes(const WorkBench& bench) {
        for (const auto& row : bench.Grids())
            for (const auto& cell : row)
                if (auto* box = cell ? dynamic_cast<BoxObs*>(cell->GetStuff()) : nullptr)
                    box->onHit.Add(CallBack<GridIndex>([this](const GridIndex& i) { Add("box hit " + CellText(i)); }));
    }
    json Take() {
        json out = std::move(events_);
        events_ = json::array();
        return out;
    }

private:
    void Add(std::string event) { events_.push_back(std::move(event)); }
    json events_ = json::array();
};

// The watcher's calls on the run's engine: started as soon as it exists, closing before it
// goes whatever ended the run.
class Watch {
public:
    Watch(const ScenarioWatcher& watcher, engine::Engine& engine) : watcher_(watcher), engine_(engine) {
        if (watcher_.started) watcher_.started(engine_);
    }
    ~Watch() {
        if (watcher_.closing) watcher_.closing(engine_);
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    void Finished() {
        if (watcher_.finished) watcher_.finished(engine_);
    }

private:
    const ScenarioWatcher& watcher_;
    engine::Engine& engine_;
};

class Run {
public:
    Run(const Scenario& s, const ScenarioWatcher& watcher)
        : scenario_(s),
          clock_(std::make_shared<engine::ManualClock>()),
          wall_(std::make_shared<engine::ManualWallClock>(std::chrono::system_clock::now())),
          engine_(engine::EngineClocks{clock_, wall_}),
          watch_(watcher, engine_) {
        engine_.platform().SetPaths(engine::Paths(folder_.path() / "data", folder_.path() / "config"));
        engine_.assets().SetAssetsDir(PrepareAssets(s, folder_.path()));
        engine::Random::Seed(static_cast<uint64_t>(static_cast<uint32_t>(s.seed)));
        SavePlayer();
        content::StartGame(engine_);
        ReachHall();
        EnterBattle();
        DealBoard();
        Settle();
        log_.Take();
    }

    void PlayStep(const ScenarioStep& step, const std::string& where) {
        DoStep(step, where);
        Settle(FrameAfter(step));
    }
    BattleController& controller() const { return *ctrl_; }
    json TakeSnapshot() { return Snapshot(); }
    double gameTime() const { return engine_.time(); }

    json Play() {
        json steps = json::array();
        for (size_t i = 0; i < scenario_.steps.size(); ++i) {
            DoStep(scenario_.steps[i], "step " + std::to_string(i + 1));
            Settle(FrameAfter(scenario_.steps[i]));
            steps.push_back(Snapshot());
        }
        watch_.Finished();
        return json{{"steps", steps}};
    }

private:
    // The save the game starts from: a first start's record with the scenario's level,
    // coins, props and guide.
    void SavePlayer() {
        UserDataManager::FirstInitData();
        UserData& data = UserDataManager::UserData();
        data.CurLevel = scenario_.level;
        if (scenario_.coins) data.CoinNum = *scenario_.coins;
        for (const auto& [type, count] : scenario_.props) {
            const int now = UserDataManager::GetPropNum(static_cast<int>(type));
            data.ResetProp += type == PropType::Refresh ? count - now : 0;
            data.HammerProp += type == PropType::OneRemove ? count - now : 0;
            data.RocketProp += type == PropType::ColumnRemove ? count - now : 0;
        }
        data.IsGuideFinish = !scenario_.guide;
        if (const engine::WriteResult saved = UserDataManager::SaveUserData(); !saved)
            throw ScenarioError("cannot save the scenario's player: " + saved.error);
    }

    // The game's own start-up, from the launch scene to the hall.
    void ReachHall() {
        for (double t = 0.0; !InHall(); t += kSettleFrame) {
            if (const auto& error = GameLauncher::StartupError()) throw ScenarioError("cannot start: " + *error);
            if (t > kStartLimitSeconds) throw ScenarioError("the game's start-up did not reach the hall");
            engine_.Tick(kSettleFrame);
        }
        // Start-up brings a level beyond the campaign back to its last one, which is not
        // the level asked for.
        if (const int count = ConfigManager::Instance().MaxLevel; scenario_.level > count)
            throw ScenarioError(NoSuchLevel(scenario_.level, count));
        // A level whose tables are refused is never started: the refusal is the run's answer.
        if (const auto& refusal = ConfigManager::Instance().LevelRefusal()) throw ScenarioError(*refusal);
        // A scenario reports no analytics.
        AnalyticsUtil::EventSender = [](const std::string&, const std::string&) {};
        if (!scenario_.layout) ConfigManager::Instance().StuffConfigData.clear();
    }

    static bool InHall() {
        const auto& entered = SceneLoader::previousScenes();
        return entered && !entered->empty() && entered->front().sceneName == SceneDefines::Hall;
    }

    // From the hall into the battle the way its start button goes, until the level stands.
    void EnterBattle() {
        GameplayFlowHandler::Instance().EnterBattleScene();
        AwaitBattle();
    }

    void AwaitBattle() {
        ctrl_ = nullptr;
        // The scene and the bench's cells are made frame by frame: a player's frames.
        for (double t = 0.0; !(ctrl_ = Battle()) || !BenchBuilt(); t += kFrame) {
            if (t > kStartLimitSeconds) throw ScenarioError("the battle did not start");
            engine_.Tick(kFrame);
        }
        ctrl_->SetObserver(&log_);
        Settle();
    }

    bool BenchBuilt() const {
        const WorkBench* bench = ctrl_->GetWorkBench();
        return bench && bench->GridAt({WorkBench::_row - 1, WorkBench::_column - 1});  // cells come in row order
    }

    static BattleController* Battle() {
        const auto& scenes = SceneLoader::scenes();
        const auto battle = scenes.find(SceneDefines::Battle);
        if (battle == scenes.end() || SceneLoader::CurrentScene() != SceneDefines::Battle) return nullptr;
        for (const auto& root : battle->second.rootObjects)
            if (auto* c = root ? root->GetComponent<BattleController>() : nullptr) return c;
        return nullptr;
    }

    Grid& Cell(GridIndex i) const { return *ctrl_->GetWorkBench()->GridAt(i); }

    void DealBoard() {
        int lockBoxes = 0;
        for (const ScenarioBoardEntry& e : scenario_.board) {
            if (!e.tray.empty()) continue;
            Grid& cell = Cell(e.cell);
            if (StuffBase* old = cell.GetStuff()) engine::Destroy(&old->gameObject());
            engine::GameObject* object =
                AssetLoader::Instance().GetObjectTemplate(EnumName(e.obstacle))->Instantiate();
            object->transform().SetPosition(cell.GridPos());
            auto* stuff = object->GetComponent<StuffBase>();
            cell.SetStuff(stuff);
            stuff->Init(e.obstacle, e.hits, e.cell);
            lockBoxes += e.obstacle == StuffType::LockBox;
        }
        for (const ScenarioBoardEntry& e : scenario_.board) {
            if (e.tray.empty()) continue;
            if (!Cell(e.cell).CanTakeTray()) throw ScenarioError("board: cell " + CellText(e.cell) + " takes no tray");
            engine::GameObject* object = AssetLoader::Instance().GetObjectTemplate("Tray")->Instantiate();
            auto* tray = object->GetComponent<Tray>();
            tray->Init(ctrl_, Cell(e.cell).GridPos(), Values(e.tray), BattleController::kDealtTray, TrayType::One);
            tray->PlaceOn(Cell(e.cell));
        }
        // Lock boxes dealt by the scenario are closed lock boxes of the level too.
        if (lockBoxes > 0) ctrl_->OnLockBoxesChanged();
        log_.WatchBoxes(*ctrl_->GetWorkBench());
    }

    static std::vector<int> Values(const std::vector<DrinkType>& kinds) {
        std::vector<int> out;
        for (DrinkType k : kinds) out.push_back(static_cast<int>(k));
        return out;
    }

    // The tray waiting in a desk slot (for a pair, its upper half); trays put over a slot
    // by a place step are not the slot's.
    Tray* DeskTrayAt(int slot) const {
        Desk* desk = ctrl_->GetDesk();
        for (const auto& t : desk->trays()) {
            if (!t || t->IsBePlaced() || t->GetTrayType() == TrayType::TwoOne) continue;
            const glm::vec3 place = desk->traysPos[static_cast<size_t>(slot)];
            const bool put = t->OriPos().y > place.y + Desk::kPutLift.y * 0.5f;  // a pair's halves differ in z
            if (!put && std::abs(t->OriPos().x - place.x) < 0.01f) return t.Get();
        }
        return nullptr;
    }

    glm::vec2 ScreenOf(const glm::vec3& world) const {
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
    }

    // A finger drags the desk tray `tray` (a pair by its carrier) over `cell` and lets go:
    // pressed where the tray is seen, moved there in one frame (the carried tray finds the
    // cell under it on every frame it is held) and released there the next. Whatever the
    // game makes of the release (a landing, or the tray flying home) is the result.
    void DragOnto(Tray& tray, GridIndex cell) {
        engine::GameObject* carrier = tray.GetTrayType() == TrayType::TwoTwo ? ctrl_->GetDesk()->doubleTrayBottom()
                                                                             : &tray.gameObject();
        if (!carrier || !engine::Camera::main()) return;
        const glm::vec3 grabbed = carrier->transform().position();
        // The carried object stands kSelectOffset beyond the pointer's point on the drag
        // surface, and the tray looks straight down from its ray point for its cell: the
        // finger aims that far short of the cell.
        const glm::vec3 target = Cell(cell).GridPos();
        glm::vec3 aim = target - (tray.RayPoint() - grabbed) - Tray::kSelectOffset;
        aim.y = target.y;
        const glm::vec2 from = ScreenOf(grabbed);
        const glm::vec2 to = ScreenOf(aim);
        engine::InputSystem& input = engine_.input();
        input.PushPointerDown(from);
        engine_.Tick(kFrame);
        input.PushPointerMove(to);
        engine_.Tick(kFrame);
        input.PushPointerUp(to);
        engine_.Tick(kFrame);
    }

    // The flying rocket meets the cells by its trigger, frame by frame: at a coarse
    // frame it would jump over them.
    static float FrameAfter(const ScenarioStep& step) {
        return step.kind == ScenarioStep::Kind::Rocket ? kFrame : kSettleFrame;
    }

    void UseProp(PropType type, glm::vec3 pos, GridIndex index) {
        PropManager::Instance().UseProp(type, pos, 0.0f, index).Forget();
        LowerPropCount(type);
    }
    static void LowerPropCount(PropType type) {
        if (UserDataManager::GetPropNum(static_cast<int>(type)) > 0)
            UserDataManager::OnPropNumChange(static_cast<int>(type), -1);
    }

    void DoStep(const ScenarioStep& step, const std::string& where) {
        using K = ScenarioStep::Kind;
        switch (step.kind) {
            case K::Place: {
                // While the level is paused (ended, or a revive on offer) no tray can be
                // dragged: the step's tray would only crowd the desk.
                if (ctrl_->IsPause()) {
                    log_.Refused("place");
                    break;
                }
                Tray* tray = ctrl_->GetDesk()->PutTray(Values(step.kinds), 0);
                if (!tray) throw ScenarioError(where + ": no room on the desk for another tray");
                Settle();
                DropOnto(*tray, step.cell);
                break;
            }
            case K::Desk: {
                Tray* tray = DeskTrayAt(step.slot);
                if (!tray) throw ScenarioError(where + ": no tray in desk slot " + std::to_string(step.slot));
                DropOnto(*tray, step.cell);
                break;
            }
            case K::Hammer: {
                Grid& cell = Cell(step.cell);
                // The hammer strikes only a cell that holds something.
                if (!(cell.GetTray() || cell.GetStuff()) || !PropManager::Instance().CanUseProp()) {
                    log_.Refused("prop");
                    break;
                }
                UseProp(PropType::OneRemove, cell.GridPos(), step.cell);
                break;
            }
            case K::Rocket: {
                if (!PropManager::Instance().CanUseProp()) {
                    log_.Refused("prop");
                    break;
                }
                engine::GameObject* marker = engine::GameObject::Create("RocketColView");
                auto* view = marker->AddComponent<RocketColView>();
                view->index = step.column;
                view->Launch();
                LowerPropCount(PropType::ColumnRemove);
                engine::Destroy(marker);
                break;
            }
            case K::Refresh:
                if (!PropManager::Instance().CanUseProp()) {
                    log_.Refused("prop");
                    break;
                }
                UseProp(PropType::Refresh, glm::vec3(0.0f), {0, 0});
                break;
            case K::Restart:
                Restart(where);
                break;
            case K::Revive:
            case K::Decline: {
                auto* dialog = dynamic_cast<ReviveDialog*>(DialogUtil::GetTopMostDialog());
                if (ctrl_->Result() != LevelResult::ReviveOffered || !dialog)
                    throw ScenarioError(where + ": no revive offer to answer");
                if (step.kind == K::Revive)
                    dialog->OnClickReviveBtn();
                else
                    dialog->OnClickCloseBtn();
                break;
            }
            case K::Wait:
                Advance(step.seconds);
                break;
        }
    }

    // The drag of DragOnto; a tray still waiting afterwards was refused.
    void DropOnto(Tray& tray, GridIndex cell) {
        engine::Ref<Tray> dropped = &tray;
        DragOnto(tray, cell);
        if (dropped && !dropped->IsBePlaced()) log_.Refused("place");
    }

    // The topmost dialog a press reaches: the guide lies over the battle screen and takes
    // no pointer, so a player presses what is under it.
    template <class D>
    static D* Top() {
        const auto& queue = DialogUtil::dialogQueue();
        for (auto it = queue.rbegin(); it != queue.rend(); ++it)
            if (Dialog<>* d = it->Get(); d && !dynamic_cast<GuideDialog*>(d)) return dynamic_cast<D*>(d);
        return nullptr;
    }

    // Starts the level again as a player would from where it stands: a lost level by its
    // end panel's restart (a revive on offer is declined first); a won level, or one being
    // played, by the way home (the end panel's home, or the battle's home and the exit
    // question's leave) and the hall's start button, which starts the saved level.
    void Restart(const std::string& where) {
        if (auto* revive = Top<ReviveDialog>()) {
            revive->OnClickCloseBtn();
            Settle();
        }
        auto* end = Top<GameEndDialog>();
        if (end && !end->IsWin()) {
            end->OnRestartBtnClick();
            AwaitBattle();
            log_.WatchBoxes(*ctrl_->GetWorkBench());
            return;
        }
        if (end) {
            end->OnClickHome();
        } else if (auto* screen = Top<BattleDialog>()) {
            screen->OnHomeBtnClick();
            Settle();
            auto* question = Top<ExitGameDialog>();
            if (!question) throw ScenarioError(where + ": the battle's home button asked nothing");
            question->OnClickExitBtn();
        } else {
            throw ScenarioError(where + ": no way out of the level from here");
        }
        ctrl_ = nullptr;
        for (double t = 0.0; !InHall() || !StartPage(); t += kSettleFrame) {
            if (t > kStartLimitSeconds) throw ScenarioError(where + ": the hall did not come back");
            engine_.Tick(kSettleFrame);
        }
        if (UserDataManager::UserData().PhysicalPower <= 0)
            throw ScenarioError(where + ": no stamina left to start the level again");
        StartPage()->OnStartBtnClick();
        AwaitBattle();
        log_.WatchBoxes(*ctrl_->GetWorkBench());
    }

    static StartDialog* StartPage() {
        for (const auto& dialog : DialogUtil::dialogQueue())
            if (auto* start = dynamic_cast<StartDialog*>(dialog.Get()); start && start->gameObject().activeInHierarchy())
                return start;
        return nullptr;
    }

    static int OpenGuides() {
        int open = 0;
        for (const auto& dialog : DialogUtil::dialogQueue())
            open += dynamic_cast<GuideDialog*>(dialog.Get()) != nullptr;
        return open;
    }

    // Exactly `seconds` of game time, in settling frames and a last shorter one.
    void Advance(double seconds) {
        for (double left = seconds; left > 1e-6;) {
            const float frame = static_cast<float>(std::min<double>(left, kSettleFrame));
            engine_.Tick(frame);
            left -= frame;
        }
    }

    // Runs frames until no wait, one-shot timer or tween that ends is left (an endless one,
    // such as the guide's pointing hand, plays on), or a long limit is reached.
    void Settle(float frame = kSettleFrame) {
        for (double t = 0.0; t < kSettleLimitSeconds; t += frame) {
            engine_.Tick(frame);
            // The idle animations' timer repeats for as long as the level plays.
            const size_t repeating = ctrl_ && ctrl_->IdleTimerActive() ? 1 : 0;
            if (engine_.tasks().pendingWaitCount() == 0 && engine_.timers().activeCount() <= repeating &&
                engine_.tweens().endingCount() == 0)
                return;
        }
    }

    json Snapshot() {
        json board = json::array();
        for (int r = 0; r < WorkBench::_row; ++r) {
            json row = json::array();
            for (int c = 0; c < WorkBench::_column; ++c) row.push_back(CellJson(Cell({r, c})));
            board.push_back(row);
        }
        json desk = json::array();
        for (const auto& t : ctrl_->GetDesk()->trays())
            desk.push_back(t && !t->IsBePlaced() ? Kinds(*t) : json(nullptr));
        json targets = json::object();
        for (const auto& [kind, count] : ctrl_->CurTargetDrink) targets[Name(static_cast<DrinkType>(kind))] = count;
        const UserData& data = UserDataManager::UserData();
        const LevelResult result = ctrl_->Result();
        json state{{"round", ctrl_->CurSmallLevel},
                   {"rounds", ctrl_->CurSmallLevelSumNum},
                   {"targets", targets},
                   {"removals", ctrl_->SumRemoveNum()},
                   {"reward", ctrl_->Reward()},
                   {"mode", ctrl_->GetLevelMode() == LevelMode::Endless ? "Endless" : "Normal"},
                   {"result", result == LevelResult::Won    ? "won"
                              : result == LevelResult::Lost ? "lost"
                              : result == LevelResult::ReviveOffered ? "revive"
                                                                     : "playing"},
                   {"coins", data.CoinNum},
                   {"stamina", data.PhysicalPower},
                   {"level", data.CurLevel},
                   {"props",
                    {{"Refresh", UserDataManager::GetPropNum(static_cast<int>(PropType::Refresh))},
                     {"OneRemove", UserDataManager::GetPropNum(static_cast<int>(PropType::OneRemove))},
                     {"ColumnRemove", UserDataManager::GetPropNum(static_cast<int>(PropType::ColumnRemove))}}},
                   {"guides", OpenGuides()},
                   {"dealt", ctrl_->GetDesk()->Dealt()},
                   {"over", result == LevelResult::Won || result == LevelResult::Lost}};
        return json{{"board", board},
                    {"desk", desk},
                    {"desk_slots", DeskSlots()},
                    {"state", state},
                    {"events", log_.Take()}};
    }

    // The three desk slots in order, as a {"desk": slot} step takes them: null, the kinds
    // of the single tray waiting there, or {"pair": [[upper kinds], [lower kinds]]}.
    json DeskSlots() const {
        json slots = json::array();
        for (int slot = 0; slot < Desk::kSlots; ++slot) {
            const Tray* tray = DeskTrayAt(slot);
            if (!tray) {
                slots.push_back(nullptr);
                continue;
            }
            if (tray->GetTrayType() != TrayType::TwoTwo) {
                slots.push_back(Kinds(*tray));
                continue;
            }
            json lower = json::array();
            for (const auto& t : ctrl_->GetDesk()->trays())
                if (t && !t->IsBePlaced() && t->GetTrayType() == TrayType::TwoOne) lower = Kinds(*t);
            slots.push_back(json{{"pair", json::array({Kinds(*tray), lower})}});
        }
        return slots;
    }

    static json CellJson(const Grid& cell) {
        json out{{"tray", nullptr}, {"slots", json::array({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr})},
                 {"obstacle", nullptr}};
        if (const Tray* tray = cell.GetTray()) {
            out["tray"] = Kinds(*tray);
            for (const auto& d : tray->Drinks()) {
                if (!d) continue;
                const glm::vec3 p = d->transform().localPosition();
                for (size_t s = 0; s < Tray::kCapacity; ++s)
                    if (glm::length(p - Tray::DrinkPos[s]) < 0.05f) out["slots"][s] = Name(d->Type());
            }
        }
        if (const StuffBase* stuff = cell.GetStuff())
            out["obstacle"] = json{{"type", std::string(EnumName(stuff->Type()))}, {"hits", stuff->ObsDestroyNum()}};
        return out;
    }

    const Scenario& scenario_;
    RunFolder folder_;
    GameServices services_;
    std::shared_ptr<engine::ManualClock> clock_;
    std::shared_ptr<engine::ManualWallClock> wall_;
    engine::Engine engine_;
    Watch watch_;  // after the engine: told of its end before it goes, even from a throwing constructor
    EventLog log_;
    BattleController* ctrl_ = nullptr;
};

}  // namespace

json RunScenario(const Scenario& scenario, const ScenarioWatcher& watcher) { return Run(scenario, watcher).Play(); }

int CampaignLevelCount() {
    engine::Engine engine;  // its asset store lists the shipped tables
    try {
        return ConfigManager::ReadLevelCount();
    } catch (const ConfigError& e) {
        throw ScenarioError(std::string("the campaign's levels cannot be counted: ") + e.what());
    }
}

std::optional<std::string> LevelsOutsideTheCampaign(int first, int last) {
    const int count = CampaignLevelCount();
    if (first >= 1 && last <= count) return std::nullopt;
    return NoSuchLevel(first < 1 ? first : last, count);
}

class ScenarioSession::Impl : public Run {
public:
    using Run::Run;
};

ScenarioSession::ScenarioSession(const Scenario& scenario) {
    static const ScenarioWatcher unwatched;  // the run keeps a reference to it
    impl_ = std::make_unique<Impl>(scenario, unwatched);
}
ScenarioSession::~ScenarioSession() = default;
void ScenarioSession::Play(const ScenarioStep& step, const std::string& where) { impl_->PlayStep(step, where); }
BattleController& ScenarioSession::controller() const { return impl_->controller(); }
nlohmann::json ScenarioSession::Snapshot() { return impl_->TakeSnapshot(); }
double ScenarioSession::gameTime() const { return impl_->gameTime(); }

}  // namespace game::tools
