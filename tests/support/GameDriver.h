#pragma once
// The whole game run headless the way `critter-bench --headless` runs it (sounds and
// scenes registered, the launch scene loaded, 1/30 s frames), in fresh data and config
// folders and on a manual wall clock, played only through the pointer: taps on the
// centre of interface elements found by name, and desk trays dragged onto bench cells
// the way a player aims. Frames run until a condition holds, with a frame limit that
// fails with the name of what never came.
//
// One driver per test; it releases the process-wide services before and after.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "TempDir.h"
#include "engine/core/Engine.h"
#include "game/flow/GameServices.h"
#include "engine/core/Log.h"
#include "game/board/GridIndex.h"
#include "game/data/UserData.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {
class BattleController;
class Grid;
class Tray;
}  // namespace game

namespace testing_support {

class GameDriver {
public:
    static constexpr float kFrame = 1.0f / 30.0f;
    // Plenty for any one step of a flow (a scene switch, a level's end) at 1/30 s.
    static constexpr int kPatienceFrames = 900;

    // Data and config folders in a fresh temporary folder, or under `folder` (which the
    // caller keeps, e.g. to start the game a second time on what the first run saved).
    explicit GameDriver(uint64_t seed = 1, std::optional<std::filesystem::path> folder = std::nullopt);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Before Launch: writes the save file a player with first-start data changed by
    // `edit` would have, its stamina clock stored at the driver's current time.
    void PrepareSave(const std::function<void(game::UserData&)>& edit);
    // Loads the launch scene and runs frames until the hall's start page is open and
    // has settled.
    testing::AssertionResult Launch();
    // Ends the game as closing its window does (quit notifications and their saves).
    void Quit();

    void Frames(int n);
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
    // Runs frames until `condition` holds; fails naming `what` after `limit` frames or
    // when start-up fails.
    testing::AssertionResult Until(const std::function<bool()>& condition, const std::string& what,
                                   int limit = kPatienceFrames);

    // The visible interface element at `path`: names separated by "/", the last one the
    // element's, the ones before it names of its ancestors in order (not necessarily
    // direct parents), e.g. "ExitGameDialog/CloseBtn". Null when none or several match.
    engine::RectTransform* Find(std::string_view path) const;
    // The same for any visible object, a board piece as much as an interface element.
    engine::GameObject* FindObject(std::string_view path) const;
    // Press and release on the centre of the element at `path` (or of the visible label
    // reading `text`), then the frames the buttons' click block takes.
    testing::AssertionResult Tap(std::string_view path);
    testing::AssertionResult TapText(std::string_view text);
    // Where a player lets go of a single lifted tray to drop it on `cell` (the game's
    // own aiming: TrayPointer::AimFor).
    static glm::vec2 AimAt(const game::Grid& cell);
    // Press on the desk tray, move the pointer in steps to where a player holds it for
    // `cell` (the lifted tray looks down for its cell from above the pointer), wait for
    // the tray to catch up and release. `whileHeld` runs just before the release.
    testing::AssertionResult Drag(const game::Tray& tray, const game::Grid& cell,
                                  const std::function<void()>& whileHeld = nullptr);
    // Press and release at a screen point (the board, a marker), with no drag between.
    void TapScreen(glm::vec2 at);

    // What is on the screen: the texts of every visible label, in every loaded scene.
    std::vector<std::string> VisibleTexts() const;
    bool Shows(std::string_view text) const;
    // The text of the first visible label at or under the element at `path` ("" when none).
    std::string TextAt(std::string_view path) const;
    // True while some object at `path` (as for Find, e.g. "GameEndDialog") is visible.
    bool Showing(std::string_view path) const;

    // The level being played (null outside the battle), its bench cell at `index`.
    game::BattleController* Battle() const;
    game::Grid* Cell(game::GridIndex index) const;
    // The screen point of a world point, through the battle's camera.
    static glm::vec2 ScreenOf(const glm::vec3& world);

    std::filesystem::path SavePath() const;
    // The save file as written on disk, read back; fails when it is missing or unreadable.
    testing::AssertionResult ReadSave(game::UserData* out) const;
    // Warning and error lines logged since the driver started, but for the platform
    // bridge's, which has no phone to talk to headless.
    const std::vector<std::string>& problems() const { return problems_; }

    engine::Engine& engine() { return engine_; }

private:
    std::vector<engine::GameObject*> VisibleObjects() const;

    std::optional<TempDir> ownFolder_;
    std::filesystem::path folder_;
    std::shared_ptr<engine::ManualWallClock> wall_;
    game::GameServices services_;  // before the engine: fresh for it, dropped after it
    engine::Engine engine_;
    std::vector<std::string> problems_;
    engine::log::Capture capture_;
};

}  // namespace testing_support
