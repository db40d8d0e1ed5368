/*
 * Plays the whole game from a test by advancing frames and pushing pointer events. Path lookups
 * collect the visible objects of the loaded scenes, match them by name, and turn the element found
 * into a screen point for a tap. Trays are dragged by the same pointer, and the result is read
 * from the board, the labels on screen or the save file. PrepareSave has to come before Launch,
 * and the board functions need the battle scene to be running. Time moves on only when frames are
 * ticked.
 */
#include "support/GameDriver.h"

#include <algorithm>
#include <sstream>

#include "content/flow/GameScenes.h"
#include "tools/soak/TrayPointer.h"
#include "content/sound/SoundBank.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameServices.h"
#include "game/board/Grid.h"
#include "game/board/Tray.h"
#include "game/board/WorkBench.h"
#include "game/data/DateTime.h"
#include "game/data/EventManager.h"
#include "game/data/GameOptions.h"
#include "game/data/UserDataJson.h"
#include "game/data/UserDataManager.h"
#include "game/flow/GameLauncher.h"
#include "game/scenes/SceneLoader.h"
#include "game/level/BattleController.h"

namespace testing_support {

namespace {

// 2026-06-01 12:00:00 UTC.
constexpr std::chrono::seconds kStart{1780315200};
// The buttons' shared click block and a dialog's opening are over within this.
constexpr int kTapFrames = 12;
// A desk tray's press, its carry across the board in steps, and the frames the lifted
// tray takes to catch up with the pointer and find its cell.
constexpr int kDragSteps = 10;
constexpr int kCatchUpFrames = 15;


// Active objects under `t` that no faded-out group hides, parents before children.
void CollectVisible(engine::Transform& t, std::vector<engine::GameObject*>& out) {
    engine::GameObject& object = t.gameObject();
    if (!object.activeInHierarchy()) return;
    // Returning here skips the children too, since a faded group hides its whole subtree. The
    // small threshold makes a fade that has almost ended count as hidden.
    if (const auto* group = object.GetComponent<engine::CanvasGroup>(); group && group->alpha() <= 0.01f) return;
    out.push_back(&object);
    for (engine::Transform* child : t.children()) CollectVisible(*child, out);
}

// True when `names` (outermost first) name `object` and, in order, some of its ancestors.
bool MatchesPath(const engine::GameObject& object, const std::vector<std::string>& names) {
    // The list must not be empty, which the callers check. For "ExitGameDialog/CloseBtn" the
    // object itself must be CloseBtn, then the climb passes over other parents until it meets
    // ExitGameDialog.
    auto name = names.rbegin();
    if (object.name() != *name) return false;
    ++name;
    for (const engine::Transform* t = object.transform().parent(); t && name != names.rend(); t = t->parent())
        if (t->gameObject().name() == *name) ++name;
    // Names still left when the climb reaches the root mean that some ancestor was not found.
    return name == names.rend();
}

// Empty parts are dropped, so "/A//B" gives A and B, and a path without names gives an empty list.
std::vector<std::string> Split(std::string_view path) {
    std::vector<std::string> names;
    std::string part;
    std::istringstream in{std::string(path)};
    while (std::getline(in, part, '/'))
        if (!part.empty()) names.push_back(part);
    return names;
}

}  // namespace

// The initializers rely on the order of the members: ownFolder_ exists before folder_ creates the
// temporary folder in it, and problems_ exists before the capture that fills it and is destroyed
// after that capture.
GameDriver::GameDriver(uint64_t seed, std::optional<std::filesystem::path> folder)
    : folder_(folder ? *folder : ownFolder_.emplace().path()),
      wall_(std::make_shared<engine::ManualWallClock>(std::chrono::system_clock::time_point(kStart))),
      engine_({nullptr, wall_}),
      capture_([this](spdlog::level::level_enum level, const std::string& line) {
          if (level >= spdlog::level::warn && line.find("API initialize failed") == std::string::npos)
              problems_.push_back(line);
      }) {
    // Set before any user data is touched, so that saves and settings land in this driver's
    // folder.
    engine_.platform().SetPaths(engine::Paths(folder_ / "data", folder_ / "config"));
    // A 9:16 screen, half of 1080x1920 in each direction. Tap and drag points are in these pixels.
    engine::Screen::SetSize(540, 960);
    // The same seed gives the same sequence from the engine's random source, which keeps a played
    // level repeatable.
    engine::Random::Seed(seed);
}

// The quit runs in the destructor's body, while the services, the folder and the log capture are
// all still alive.
GameDriver::~GameDriver() { engine_.RequestQuit(); }

void GameDriver::PrepareSave(const std::function<void(game::UserData&)>& edit) {
    game::UserDataManager::FirstInitData();
    // This has to be a copy, because Reset drops the manager's record next. After the reset the
    // launch loads from the file and not from memory.
    game::UserData data = game::UserDataManager::UserData();
    game::UserDataManager::Reset();
    // Stored from the manual clock, so no time has passed for the game when it starts. It comes
    // before edit, which may set another time.
    data.DateTime = game::DateTime::LocalFromTimePoint(wall_->Now());
    edit(data);
    // Runs after edit: if a test sets only CurLevel to 12, the highest level is raised to 12 as
    // well, and a higher value is kept.
    data.HighestLevelReached = std::max(data.HighestLevelReached, data.CurLevel);  // as the game saves it
    WriteFile(SavePath(), game::UserDataJson::Write(data));
}

testing::AssertionResult GameDriver::Launch() {
    // Sounds and scenes are registered before the load, which looks the launch scene up by name.
    game::content::SoundBank::RegisterAll(engine_.assets());
    game::content::RegisterGameScenes(engine_.assets());
    engine_.assets().LoadScene("Launch", engine::LoadSceneMode::Single);
    if (auto opened = Until([this] { return Showing("StartDialog"); }, "the hall's start page"); !opened) return opened;
    // 1.5 seconds come to 45 frames.
    Seconds(1.5);  // the page pops up
    return testing::AssertionSuccess();
}

void GameDriver::Quit() { engine_.RequestQuit(); }

void GameDriver::Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Tick(kFrame);
}

testing::AssertionResult GameDriver::Until(const std::function<bool()>& condition, const std::string& what, int limit) {
    // The condition is tested before the first tick, so one that already holds costs no frame, and
    // again after the last permitted tick. The default limit of 900 frames is 30 seconds of game
    // time.
    for (int frame = 0; !condition(); ++frame) {
        // Looked at before the limit, so that a failed start is reported at once with its own
        // cause instead of as a timeout.
        if (const auto& error = game::GameLauncher::StartupError())
            return testing::AssertionFailure() << "start-up failed while waiting for " << what << ": " << *error;
        if (frame >= limit)
            return testing::AssertionFailure() << what << " did not come within " << limit << " frames";
        engine_.Tick(kFrame);
    }
    return testing::AssertionSuccess();
}

std::vector<engine::GameObject*> GameDriver::VisibleObjects() const {
    engine::SceneManager& manager = engine::Engine::Get().scenes();  // the driver's engine is the current one
    std::vector<engine::Scene*> scenes = manager.loadedScenes();
    // Objects kept across scene loads live in a scene of their own, which has to be added by hand.
    scenes.push_back(&manager.dontDestroyScene());
    std::vector<engine::GameObject*> out;
    for (engine::Scene* scene : scenes)
        for (engine::GameObject* root : scene->GetRootGameObjects()) CollectVisible(root->transform(), out);
    return out;
}

engine::GameObject* GameDriver::FindObject(std::string_view path) const {
    const std::vector<std::string> names = Split(path);
    if (names.empty()) return nullptr;
    engine::GameObject* found = nullptr;
    for (engine::GameObject* object : VisibleObjects()) {
        if (!MatchesPath(*object, names)) continue;
        if (found) return nullptr;  // ambiguous: the test must say which one
        found = object;
    }
    return found;
}

engine::RectTransform* GameDriver::Find(std::string_view path) const {
    engine::GameObject* object = FindObject(path);
    // A board piece without a RectTransform gives null here, though FindObject returns it.
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

testing::AssertionResult GameDriver::Tap(std::string_view path) {
    engine::RectTransform* rect = Find(path);
    if (!rect) return testing::AssertionFailure() << "no single visible element at \"" << path << "\"";
    // The press goes to a point on the screen, not to the element itself. Success means that the
    // tap was sent, not that something reacted to it.
    TapScreen(rect->screenRect().center());
    Frames(kTapFrames);
    return testing::AssertionSuccess();
}

testing::AssertionResult GameDriver::TapText(std::string_view text) {
    engine::RectTransform* rect = nullptr;
    // The loop does not stop at a match, so with several labels of the same text the last one
    // visited is tapped. Find, in contrast, refuses when there is more than one.
    for (engine::GameObject* object : VisibleObjects())
        if (auto* label = object->GetComponent<engine::Text>(); label && label->text() == text)
            rect = object->GetComponent<engine::RectTransform>();
    if (!rect) return testing::AssertionFailure() << "no visible label reads \"" << text << "\"";
    TapScreen(rect->screenRect().center());
    Frames(kTapFrames);
    return testing::AssertionSuccess();
}

void GameDriver::TapScreen(glm::vec2 at) {
    engine_.input().PushPointerDown(at);
    // A frame runs between press and release so that the game sees them in separate updates.
    Frames(1);
    engine_.input().PushPointerUp(at);
    Frames(1);
}

glm::vec2 GameDriver::AimAt(const game::Grid& cell) { return game::tools::TrayPointer::AimFor(cell.GridPos()); }

testing::AssertionResult GameDriver::Drag(const game::Tray& tray, const game::Grid& cell,
                                          const std::function<void()>& whileHeld) {
    // Both points are worked out once, before the press, so the camera and the cell have to stay
    // still during the drag.
    const glm::vec2 from = ScreenOf(tray.transform().position());
    const glm::vec2 to = AimAt(cell);
    engine_.input().PushPointerDown(from);
    Frames(1);
    for (int step = 1; step <= kDragSteps; ++step) {
        // Step 5 of 10 puts the pointer halfway and step 10 exactly on the target, so the release
        // below happens where the pointer already is.
        engine_.input().PushPointerMove(from + (to - from) * (static_cast<float>(step) / kDragSteps));
        Frames(1);
    }
    Frames(kCatchUpFrames);
    // The pointer is still down and the tray has caught up, so a test can look here at what the
    // game shows during a drag.
    if (whileHeld) whileHeld();
    engine_.input().PushPointerUp(to);
    Frames(1);
    // Compares addresses: the cell must hold this very tray one frame after the release, and an
    // empty cell or another tray there is a failure.
    if (cell.GetTray() != &tray)
        return testing::AssertionFailure() << "the tray released over cell (" << cell.Index().row << ", "
                                           << cell.Index().column << ") did not land there";
    return testing::AssertionSuccess();
}

std::vector<std::string> GameDriver::VisibleTexts() const {
    std::vector<std::string> out;
    for (engine::GameObject* object : VisibleObjects())
        if (auto* label = object->GetComponent<engine::Text>(); label && !label->text().empty())
            out.push_back(label->text());
    return out;
}

bool GameDriver::Shows(std::string_view text) const {
    // The whole text has to be equal; a part of a longer label does not count.
    for (const std::string& shown : VisibleTexts())
        if (shown == text) return true;
    return false;
}

std::string GameDriver::TextAt(std::string_view path) const {
    engine::RectTransform* rect = Find(path);
    // An empty result can mean no element, several elements at the path, or labels without text,
    // so a test that needs to tell them apart should use Find.
    if (!rect) return "";
    for (engine::Text* label : rect->gameObject().GetComponentsInChildren<engine::Text>())
        if (!label->text().empty()) return label->text();
    return "";
}

bool GameDriver::Showing(std::string_view path) const {
    const std::vector<std::string> names = Split(path);
    if (names.empty()) return false;
    // One match is enough here, so several objects at the same path still count as showing, while
    // Find would return null.
    for (engine::GameObject* object : VisibleObjects())
        if (MatchesPath(*object, names)) return true;
    return false;
}

game::BattleController* GameDriver::Battle() const {
    // The scene must be the current one and also have an entry in the loader's table. If either is
    // missing there is no battle to return.
    if (game::SceneLoader::CurrentScene() != "Battle") return nullptr;
    const auto& scenes = game::SceneLoader::scenes();
    const auto battle = scenes.find("Battle");
    if (battle == scenes.end()) return nullptr;
    // A root may be null and is then skipped. The controller is looked for on the roots
    // themselves, not on their children.
    for (const auto& root : battle->second.rootObjects)
        if (auto* controller = root ? root->GetComponent<game::BattleController>() : nullptr) return controller;
    return nullptr;
}

game::Grid* GameDriver::Cell(game::GridIndex index) const {
    game::BattleController* battle = Battle();
    // A missing battle or bench is passed on as null, so a caller can test the cell alone.
    game::WorkBench* bench = battle ? battle->GetWorkBench() : nullptr;
    return bench ? bench->GridAt(index) : nullptr;
}

glm::vec2 GameDriver::ScreenOf(const glm::vec3& world) {
    // There must be a main camera, as the pointer is used unchecked. The conversion to two
    // components drops the depth.
    return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
}

std::filesystem::path GameDriver::SavePath() const {
    return std::filesystem::path(game::UserDataManager::UserPath()) / game::UserDataManager::kFileName;
}

testing::AssertionResult GameDriver::ReadSave(game::UserData* out) const {
    if (!std::filesystem::exists(SavePath())) return testing::AssertionFailure() << "no save file at " << SavePath();
    std::string why;
    // Read from the disk and not from the manager's record, so it shows what a second start would
    // load. On failure the caller's data is left as it was.
    auto data = game::UserDataJson::Read(ReadFile(SavePath()), &why);
    if (!data) return testing::AssertionFailure() << "the save file cannot be read: " << why;
    *out = *data;
    return testing::AssertionSuccess();
}

}  // namespace testing_support
