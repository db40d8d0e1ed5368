/*
 * Builds a complete battle on a private engine and drives it by hand with fixed frames. The Run
 * constructor prepares folder, services, tables, player and board in that order; Play then carries
 * out a step, lets the game settle and takes a snapshot, over and over. ScenarioSession keeps the
 * same Run open and leaves the choice of steps to its caller. Services such as the event, config
 * and user data managers are process-wide and are reset by each run, so two runs must not be alive
 * at once in one process.
 */
#include "content/scenario/ScenarioRunner.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "content/level/BattleObjects.h"
#include "content/board/BoardTemplates.h"
#include "content/level/LevelTemplates.h"
#include "content/screens/LevelEndTemplates.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/Timers.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Platform.h"
#include "engine/tween/TweenManager.h"
#include "game/board/Grid.h"
#include "game/board/StuffBase.h"
#include "game/board/Tray.h"
#include "game/board/WorkBench.h"
#include "game/data/ConfigManager.h"
#include "game/data/EventManager.h"
#include "game/data/GameDefine.h"
#include "game/data/GameOptions.h"
#include "game/data/UserDataManager.h"
#include "game/flow/AssetLoadPipeline.h"
#include "game/flow/AssetLoader.h"
#include "game/flow/InstInstance.h"
#include "game/level/BattleController.h"
#include "game/level/BattleDialogs.h"
#include "game/level/Desk.h"
#include "game/level/PropManager.h"
#include "game/level/RocketColView.h"
#include "game/battle_screens/BattleScreens.h"
#include "game/battle_screens/ReviveDialog.h"
#include "game/ui/DialogUtil.h"
#include "game/platform/AnalyticsUtil.h"

namespace game::content {
namespace {

using nlohmann::json;
// Every tick advances the game by this fixed amount, so a run does not depend on the machine's
// speed; the settle limit comes to about 3600 such frames.
constexpr float kFrame = 1.0f / 30.0f;
constexpr double kSettleLimitSeconds = 120.0;

// Cells that the rocket's trigger meets: tagged "GridItem", with a collider. Used until
// the scene's cell template carries them.
class CollidingCells : public BoardFactory {
public:
    engine::Task<Grid*> CreateGrid() override {
        engine::GameObject* object = engine::GameObject::Create("Grid");
        object->SetTag("GridItem");
        object->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 0.2f, 1.4f});
        co_return object->AddComponent<Grid>();
    }
};

// A private folder for the run's save and preferences, removed afterwards.
class RunFolder {
public:
    // The random number in the name keeps runs of separate processes out of each other's folders.
    RunFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("critter-bench-scenario-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~RunFolder() {
        // The error_code form reports a failed removal without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The process-wide services a run uses, fresh for it and dropped after it.
struct FreshServices {
    FreshServices() { Reset(); }
    // A run can fail in its constructor before InstInstance::Init, hence the check before shutting
    // it down. Reset puts the silent event sender back, so the sender is cleared after it and not
    // before.
    ~FreshServices() {
        if (InstInstance::IsReady()) InstInstance::Shutdown();
        Reset();
        AnalyticsUtil::EventSender = nullptr;
    }
    static void Reset() {
        // A scenario reports no analytics.
        AnalyticsUtil::EventSender = [](const std::string&, const std::string&) {};
        BattleDialogs::Get() = {};
        DialogUtil::Destroy();
        ConfigManager::ResetInstance();
        EventManager::ResetInstance();
        PropManager::ResetInstance();
        UserDataManager::Reset();
        GameOptions::ResetInstance();
    }
};

std::string Name(DrinkType kind) { return std::string(EnumName(kind)); }

// Empty entries are skipped, so the length is the number of drinks held: a tray with drinks in
// entries 0 and 3 gives two names. CellJson reports the places separately.
json Kinds(const Tray& tray) {
    json out = json::array();
    for (const auto& d : tray.Drinks())
        if (d) out.push_back(Name(d->Type()));
    return out;
}

// What the level reports, as the output's event strings.
class EventLog : public BattleController::Observer {
public:
    EventLog() {
        EventManager::Instance().OnAddListener(EventEnum::OnRefreshTarget, this, &EventLog::OnRemoved);
    }
    // Unsubscribes only while the event manager still stands; the listener is registered with this
    // object's address, so it must not outlive the log.
    ~EventLog() override {
        if (EventManager::HasInstance())
            EventManager::Instance().OnRemoveListener(EventEnum::OnRefreshTarget, this, &EventLog::OnRemoved);
    }
    void OnGroupCleared(DrinkType kind) override { Add("cleared " + Name(kind)); }
    void OnRoundStarted(int round) override { Add("round " + std::to_string(round)); }
    // A result that is neither Won nor Lost is logged as a revive offer.
    void OnLevelEnded(LevelResult result) override {
        Add(result == LevelResult::Won ? "won" : result == LevelResult::Lost ? "lost" : "revive offered");
    }
    void OnLockBoxOpened(GridIndex i) override {
        Add("lockbox opened " + std::to_string(i.row) + "," + std::to_string(i.column));
    }
    void OnRemoved(DrinkType kind) { Add("removed " + Name(kind)); }
    void Add(std::string event) { events_.push_back(std::move(event)); }
    // Hands the events over and empties the log, so an event appears in one snapshot and not again
    // in the next.
    json Take() {
        json out = events_;
        events_ = json::array();
        return out;
    }

private:
    // Starts as an empty array and not as null, so a step without events still reports [].
    json events_ = json::array();
};

// The watcher's calls on the run's engine: started as soon as it exists, closing before it
// goes whatever ended the run.
class Watch {
public:
    // Keeps a reference to the watcher, which must therefore outlive the run. If `started` itself
    // throws, `closing` is not called, because the Watch was never fully built.
    Watch(const ScenarioWatcher& watcher, engine::Engine& engine) : watcher_(watcher), engine_(engine) {
        if (watcher_.started) watcher_.started(engine_);
    }
    ~Watch() {
        if (watcher_.closing) watcher_.closing(engine_);
    }
    // A copy would call `closing` a second time for the same engine.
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
    // The order matters: the paths are set before the player record is loaded, the tables are in
    // place before ConfigManager reads them, and the templates are registered before DealBoard
    // asks for them.
    Run(const Scenario& s, const ScenarioWatcher& watcher)
        : scenario_(s),
          clock_(std::make_shared<engine::ManualClock>()),
          wall_(std::make_shared<engine::ManualWallClock>(std::chrono::system_clock::now())),
          engine_(engine::EngineClocks{clock_, wall_}),
          watch_(watcher, engine_) {
        engine_.platform().SetPaths(engine::Paths(folder_.path() / "data", folder_.path() / "config"));
        // Going through 32 bits keeps a negative seed from being sign-extended: -1 seeds
        // 4294967295.
        engine::Random::Seed(static_cast<uint64_t>(static_cast<uint32_t>(s.seed)));
        RegisterTables();
        LevelTemplates::RegisterAll(engine_.assets());
        RegisterBoardTemplates(engine_.assets());  // the pair's carrier among them
        RegisterLevelEndTemplates(engine_.assets());
        BattleScreens::Install();
        engine_.localization().LoadShipped();
        InstInstance::Init(-1, std::make_shared<AssetLoadPipeline>());
        SetUpPlayer();
        try {
            ConfigManager::Instance().Init();
        } catch (const ConfigError& e) {
            // Callers are promised ScenarioError, so the config's own exception type is turned
            // into it here.
            throw ScenarioError(std::string("level tables: ") + e.what());
        }
        // Has to happen after the tables are loaded, which fills this data, and before the
        // controller starts.
        if (!s.layout) ConfigManager::Instance().StuffConfigData.clear();
        ctrl_ = BattleObjects::Build();
        if (!ctrl_->boardFactory) ctrl_->boardFactory = std::make_shared<CollidingCells>();
        ctrl_->SetObserver(&log_);
        // DealBoard uses the bench's cells right after this call, so Init must have made them by
        // the time it first waits. CollidingCells helps by creating its cells without waiting.
        ctrl_->Init().Forget(*ctrl_);
        DealBoard();
        // Start-up and dealing are played out first; then BoxHits records the boxes' starting hits
        // and the log is emptied, so the first step reports only its own events.
        Settle();
        BoxHits();
        log_.Take();
    }

    // Takes no snapshot: a session's caller reads the level's state from the controller.
    void PlayStep(const ScenarioStep& step) {
        DoStep(step, "step");
        Settle();
    }
    BattleController& controller() const { return *ctrl_; }
    double gameTime() const { return engine_.time(); }

    // Steps are numbered from 1 in error messages. A step that throws skips `finished`, while
    // `closing` still runs from Watch's destructor.
    json Play() {
        json steps = json::array();
        for (size_t i = 0; i < scenario_.steps.size(); ++i) {
            DoStep(scenario_.steps[i], "step " + std::to_string(i + 1));
            Settle();
            steps.push_back(Snapshot());
        }
        watch_.Finished();
        return json{{"steps", steps}};
    }

private:
    // The shipped tables, with the scenario's own level and layout tables in place of the
    // level's, in the run's folder.
    void RegisterTables() {
        const std::filesystem::path shipped = engine::AssetRegistry::DefaultAssetsDir();
        const std::filesystem::path assets = folder_.path() / "assets";
        std::error_code ec;
        std::filesystem::create_directories(assets, ec);
        // Works on a copy, so the scenario's tables overwrite files in the run's folder and the
        // shipped ones stay as they are.
        std::filesystem::copy(shipped, assets, std::filesystem::copy_options::recursive, ec);
        if (ec) throw ScenarioError("the game's assets cannot be read from " + shipped.string());
        const std::string n = std::to_string(scenario_.level);
        // A table the scenario does not give keeps its shipped text. Checking the stream after
        // writing also catches a file that could not be opened.
        auto write = [&](const std::string& address, const std::optional<std::string>& text) {
            if (!text) return;
            std::ofstream out(assets / "config" / (address + ".csv"), std::ios::binary | std::ios::trunc);
            out << *text;
            if (!out) throw ScenarioError("cannot write the scenario's table " + address);
        };
        write(GameDefine::LevelConfigDataFileNameBase + n, scenario_.levelTable);
        write(GameDefine::StuffNameBase + n, scenario_.stuffTable);
        engine_.assets().SetAssetsDir(assets);
    }

    // The run's folder is new, so loading yields a fresh record; coins and props the scenario does
    // not mention keep that record's values.
    void SetUpPlayer() {
        UserDataManager::LoadUserData();
        UserData& data = UserDataManager::UserData();
        data.CurLevel = scenario_.level;
        if (scenario_.coins) data.CoinNum = *scenario_.coins;
        for (const auto& [type, count] : scenario_.props) {
            const int now = UserDataManager::GetPropNum(static_cast<int>(type));
            // The call takes a change and not a total: with 1 in hand and 3 wanted it is given 2.
            UserDataManager::OnPropNumChange(static_cast<int>(type), count - now);
        }
        data.IsGuideFinish = !scenario_.guide;
    }

    Grid& Cell(GridIndex i) const { return *ctrl_->GetWorkBench()->GridAt(i); }

    // Obstacles are dealt in a first pass and trays in a second, so CanTakeTray judges a cell with
    // its obstacle already there, whatever the order of the entries.
    void DealBoard() {
        int lockBoxes = 0;
        for (const ScenarioBoardEntry& e : scenario_.board) {
            if (!e.tray.empty()) continue;
            Grid& cell = Cell(e.cell);
            // An obstacle already in the cell is removed, so the scenario's entry replaces it.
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
            // Unlike a player's drop, which may fail quietly, a dealt tray on a closed cell is a
            // mistake in the scenario and ends the run.
            if (!Cell(e.cell).CanTakeTray()) throw ScenarioError("board: cell " + CellText(e.cell) + " takes no tray");
            auto* tray = engine::GameObject::Create("Tray")->AddComponent<Tray>();
            tray->Init(ctrl_, Cell(e.cell).GridPos(), Values(e.tray), BattleController::kDealtTray, TrayType::One);
            tray->PlaceOn(Cell(e.cell));
        }
        // Lock boxes dealt by the scenario are closed lock boxes of the level too.
        if (lockBoxes > 0) {
            // Adds to the count the level already has instead of setting it, and the drink data is
            // refreshed afterwards so that it sees the new total.
            ctrl_->TotalLockBoxCount += lockBoxes;
            ctrl_->RefreshDrinkDataBase();
        }
    }

    static std::vector<int> Values(const std::vector<DrinkType>& kinds) {
        std::vector<int> out;
        for (DrinkType k : kinds) out.push_back(static_cast<int>(k));
        return out;
    }
    static std::string CellText(GridIndex i) { return std::to_string(i.row) + "," + std::to_string(i.column); }

    // Finds the tray by its home position, comparing x with the slot's within 0.01. Placed trays
    // and the TwoOne half of a pair are passed over, so a pair is found through its TwoTwo half.
    // `slot` must be a valid index into traysPos.
    Tray* DeskTrayAt(int slot) const {
        Desk* desk = ctrl_->GetDesk();
        Tray* best = nullptr;
        for (const auto& t : desk->trays()) {
            if (!t || t->IsBePlaced() || t->GetTrayType() == TrayType::TwoOne) continue;
            if (std::abs(t->OriPos().x - desk->traysPos[static_cast<size_t>(slot)].x) < 0.01f) best = t.Get();
        }
        return best;
    }

    // The drop of a player's release over `cell`: a cell that takes no tray sends it home.
    void Drop(Tray& tray, GridIndex cell) {
        if (!Cell(cell).CanTakeTray()) return;
        tray.PlaceOn(Cell(cell));
    }

    // A pair's release with its upper half over `cell`: both halves land when both cells
    // take a tray (the lower half one row below), and the carrier goes; otherwise the pair
    // stays on the desk.
    void DropPair(Tray& upper, GridIndex cell) {
        Desk* desk = ctrl_->GetDesk();
        Tray* lower = nullptr;
        for (const auto& t : desk->trays())
            if (t && !t->IsBePlaced() && t->GetTrayType() == TrayType::TwoOne) lower = t.Get();
        // Row numbers grow downwards: an upper half over 2,1 puts the lower one on 3,1. Over the
        // bottom row there is no cell below, and the pair stays.
        const GridIndex below{cell.row + 1, cell.column};
        if (!lower || !below.IsOnBoard() || !Cell(cell).CanTakeTray() || !Cell(below).CanTakeTray()) return;
        // Both halves leave the carrier before it is destroyed, so they do not go with it.
        upper.SetParent(nullptr);
        lower->SetParent(nullptr);
        if (engine::GameObject* carrier = desk->doubleTrayBottom()) engine::Destroy(carrier);
        upper.PlaceOn(Cell(cell));
        lower->PlaceOn(Cell(below));
    }

    void UseProp(PropType type, glm::vec3 pos, GridIndex index) {
        PropManager::Instance().UseProp(type, pos, 0.0f, index).Forget();
        LowerPropCount(type);
    }
    // The count stops at 0, and a step may still use a prop the player has none of.
    static void LowerPropCount(PropType type) {
        if (UserDataManager::GetPropNum(static_cast<int>(type)) > 0)
            UserDataManager::OnPropNumChange(static_cast<int>(type), -1);
    }

    // Carries out one step without waiting for its effects, apart from Place and Wait; the callers
    // settle afterwards. `where` names the step in error messages.
    void DoStep(const ScenarioStep& step, const std::string& where) {
        using K = ScenarioStep::Kind;
        switch (step.kind) {
            case K::Place: {
                Tray* tray = ctrl_->GetDesk()->PutTray(Values(step.kinds), 0);
                if (!tray) throw ScenarioError(where + ": no room on the desk for another tray");
                // Lets the new tray's arrival on the desk finish before it is dropped on the cell.
                Settle();
                Drop(*tray, step.cell);
                break;
            }
            case K::Desk: {
                Tray* tray = DeskTrayAt(step.slot);
                if (!tray) throw ScenarioError(where + ": no tray in desk slot " + std::to_string(step.slot));
                if (tray->GetTrayType() == TrayType::TwoTwo) DropPair(*tray, step.cell);
                else Drop(*tray, step.cell);
                break;
            }
            case K::Hammer: {
                Grid& cell = Cell(step.cell);
                // The hammer strikes only a cell that holds something.
                if (cell.GetTray() || cell.GetStuff()) UseProp(PropType::OneRemove, cell.GridPos(), step.cell);
                break;
            }
            case K::Rocket: {
                engine::GameObject* marker = engine::GameObject::Create("RocketColView");
                auto* view = marker->AddComponent<RocketColView>();
                // The column must be set before Launch. The rocket does not go through UseProp, so
                // its count is lowered separately.
                view->index = step.column;
                view->Launch();
                LowerPropCount(PropType::ColumnRemove);
                engine::Destroy(marker);
                break;
            }
            case K::Refresh:
                UseProp(PropType::Refresh, glm::vec3(0.0f), {0, 0});
                break;
            case K::Revive:
            case K::Decline: {
                // The cast gives null when another dialog, or none, is on top, so both the level's
                // result and the dialog must agree that an offer is open.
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

    // Time is rounded to whole frames: 0.5 seconds runs 15 frames, 0.01 seconds runs none.
    void Advance(double seconds) {
        for (long n = std::lround(seconds / kFrame); n > 0; --n) engine_.Tick(kFrame);
    }

    // Runs frames until no wait, one-shot timer or tween is left (or a long limit is reached).
    void Settle() {
        // At least one frame runs before the first check, so that work just started can register
        // its waits. Reaching the limit is no error: the caller goes on with the state as it is.
        for (double t = 0.0; t < kSettleLimitSeconds; t += kFrame) {
            engine_.Tick(kFrame);
            // The idle animations' timer repeats for as long as the level plays.
            const size_t repeating = ctrl_ && ctrl_->IdleTimerActive() ? 1 : 0;
            if (engine_.tasks().pendingWaitCount() == 0 && engine_.timers().activeCount() <= repeating &&
                engine_.tweens().activeCount() == 0)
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
        // An empty slot or a tray already placed gives null, so the positions in the list still
        // match the desk's own.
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
                   {"level", data.CurLevel}};
        // Must come before the log is taken below, or this step's box hits would show up in the
        // next snapshot.
        BoxHits();
        return json{{"board", board}, {"desk", desk}, {"state", state}, {"events", log_.Take()}};
    }

    // Boxes that lost a hit since the last snapshot.
    void BoxHits() {
        for (int r = 0; r < WorkBench::_row; ++r)
            for (int c = 0; c < WorkBench::_column; ++c) {
                const StuffBase* stuff = Cell({r, c}).GetStuff();
                const int hits = stuff && stuff->Type() == StuffType::Box ? stuff->ObsDestroyNum() : 0;
                int& before = boxHits_[r][c];
                // One event per lost hit: from 3 down to 1 logs two. A count that falls to 0, or a
                // box that is gone, logs nothing.
                for (int k = hits; k < before && hits > 0; ++k) log_.Add("box hit " + CellText({r, c}));
                before = hits;
            }
    }

    static json CellJson(const Grid& cell) {
        json out{{"tray", nullptr}, {"slots", json::array({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr})},
                 {"obstacle", nullptr}};
        if (const Tray* tray = cell.GetTray()) {
            out["tray"] = Kinds(*tray);
            for (const auto& d : tray->Drinks()) {
                if (!d) continue;
                const glm::vec3 p = d->transform().localPosition();
                // A drink belongs to a slot when it lies within 0.05 of that slot's position; one
                // that lies elsewhere is still listed under `tray` but fills no slot.
                for (size_t s = 0; s < Tray::kCapacity; ++s)
                    if (glm::length(p - Tray::DrinkPos[s]) < 0.05f) out["slots"][s] = Name(d->Type());
            }
        }
        if (const StuffBase* stuff = cell.GetStuff())
            out["obstacle"] = json{{"type", std::string(EnumName(stuff->Type()))}, {"hits", stuff->ObsDestroyNum()}};
        return out;
    }

    // Members are destroyed in reverse order: the log unsubscribes, the watcher is told, the
    // engine goes, then the services are reset and the folder is removed last. Keep this order
    // when adding members.
    const Scenario& scenario_;
    RunFolder folder_;
    FreshServices services_;
    std::shared_ptr<engine::ManualClock> clock_;
    std::shared_ptr<engine::ManualWallClock> wall_;
    engine::Engine engine_;
    Watch watch_;  // after the engine: told of its end before it goes, even from a throwing constructor
    EventLog log_;
    BattleController* ctrl_ = nullptr;
    int boxHits_[WorkBench::_row][WorkBench::_column] = {};
};

}  // namespace

// The temporary Run lives until Play's result is ready, so the engine and folder are gone when the
// caller receives it.
json RunScenario(const Scenario& scenario, const ScenarioWatcher& watcher) { return Run(scenario, watcher).Play(); }

// Gives the header a name to declare without showing Run, and takes over Run's constructors
// unchanged.
class ScenarioSession::Impl : public Run {
public:
    using Run::Run;
};

ScenarioSession::ScenarioSession(const Scenario& scenario) {
    static const ScenarioWatcher unwatched;  // the run keeps a reference to it
    impl_ = std::make_unique<Impl>(scenario, unwatched);
}
// Defaulted here and not in the header, because unique_ptr needs the complete Impl to delete it.
ScenarioSession::~ScenarioSession() = default;
void ScenarioSession::Play(const ScenarioStep& step) { impl_->PlayStep(step); }
BattleController& ScenarioSession::controller() const { return impl_->controller(); }
double ScenarioSession::gameTime() const { return impl_->gameTime(); }

}  // namespace game::content
