// `critter-bench screenshot OUT.png [--scene NAME] [--frames N] [--size WxH] [--lang NAME]
// [--scenario FILE] [--pointer X,Y[:X2,Y2]]...`:
// renders the game in a window (SDL_VIDEODRIVER=offscreen draws without any display)
// and writes the last frame as PNG. "Hall" and "Battle" are reached through the game's
// own flow from its launch, as a player would; "Launch" pictures the launch itself; any
// other name is a registered scene loaded on its own (the demo, the screens' previews,
// e.g. "Start"). The --pointer presses follow in order, as a player's finger would (a
// tap, or a drag to the second point; places as fractions of the picture's width and
// height from its top-left corner), each after 20 frames for the scene to settle. Then N more
// frames of 1/30 s run before the picture.
#include "app/ScreenshotCommand.h"

#ifdef CB_HAVE_WINDOW

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/CommonOptions.h"
#include "app/GameRun.h"
#include "app/WindowSession.h"
#include "content/board/BoardSandbox.h"
#include "content/flow/PlayerRoute.h"
#include "content/demo/DemoScene.h"
#include "tools/scenario/Scenario.h"
#include "tools/scenario/ScenarioRunner.h"
#include "content/screens/ScreenPreviews.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/localization/Localization.h"
#include "engine/platform/FolderLock.h"
#include "game/flow/GameServices.h"
#include "game/data/UserDataManager.h"
#include "game/flow/GameLauncher.h"
#include "tools/ToolInput.h"

namespace {

// Exit code for "this machine cannot draw at all" (no GL context), which tests treat
// as a reason to skip rather than a failure.
constexpr int kNoGraphics = 3;
constexpr float kFrame = 1.0f / 30.0f;
constexpr int kFramesAfterPress = 20;
constexpr int kDragSteps = 8;

// One press: a tap at `from`, or a drag from `from` to `to`; fractions of the picture
// from its top-left corner.
struct PointerPress {
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    bool drag = false;
};

struct ScreenshotRequest {
    std::string out;
    std::string scene = "Hall";
    int frames = 10;
    std::string size = "540x960";
    std::string lang;
    std::string scenario;
    std::vector<std::string> pointer;
};

bool ParsePress(const std::string& text, PointerPress* press) {
    float x = 0, y = 0, x2 = 0, y2 = 0;
    char extra = 0;
    auto inside = [](float v) { return v >= 0.0f && v <= 1.0f; };
    const int n = std::sscanf(text.c_str(), "%f,%f:%f,%f%c", &x, &y, &x2, &y2, &extra);
    if (n == 2 && std::sscanf(text.c_str(), "%f,%f%c", &x, &y, &extra) == 2) {
        *press = {{x, y}, {x, y}, false};
    } else if (n == 4) {
        *press = {{x, y}, {x2, y2}, true};
    } else {
        return false;
    }
    return inside(press->from.x) && inside(press->from.y) && inside(press->to.x) && inside(press->to.y);
}

bool ParseSize(const std::string& text, glm::ivec2* size) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    *size = {w, h};
    return true;
}

[[noreturn]] void Fail(const std::string& why, int code) {
    std::fprintf(stderr, "critter-bench screenshot: %s\n", why.c_str());
    throw CLI::RuntimeError(code);
}

// Without --data-dir / --config-dir a picture is of a new player, in a folder of its
// own: the same command draws the same picture, and the player's own save is never
// touched by a run that presses buttons in their game.
class ScratchFolder {
public:
    ScratchFolder() {
        path_ = std::filesystem::temp_directory_path() / ("critter-bench-shot-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string path(const char* leaf) const { return (path_ / leaf).string(); }

private:
    std::filesystem::path path_;
};

// Loads the shipped terms and sets the texts in `lang` (when given); fails for a
// language the game does not have.
void UseLanguage(engine::Engine& e, const std::string& lang) {
    engine::Localization& loc = e.localization();
    try {
        loc.LoadShipped();
    } catch (const engine::LocalizationError& err) {
        Fail(err.what(), 1);
    }
    if (lang.empty()) return;
    if (!loc.HasLanguage(lang)) {
        std::string known;
        for (const std::string& l : loc.languages()) known += (known.empty() ? "" : ", ") + ("'" + l + "'");
        Fail("no language called '" + lang + "' (the game has " + known + ")", 2);
    }
    loc.SetCurrentLanguage(lang);
}

// As a player who chose `lang` in the language list: the save the game starts from
// holds it, so the game's own start-up runs in it from its first text on.
void KeepLanguageChoice(engine::Engine& e, const std::string& lang) {
    if (lang.empty()) return;
    UseLanguage(e, lang);
    game::UserDataManager::LoadUserData();
    game::UserDataManager::UserData().CurrentLanguage = lang;
    if (const engine::WriteResult saved = game::UserDataManager::SaveUserData(); !saved) Fail(saved.error, 1);
    game::UserDataManager::Reset();
}

// The presses, in screen points (origin bottom-left), each after frames that let the
// scene come to rest.
void Press(engine::Engine& e, app::WindowSession& session, const ScreenshotRequest& r) {
    const glm::vec2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    auto at = [&](glm::vec2 f) { return glm::vec2(f.x * screen.x, (1.0f - f.y) * screen.y); };
    for (const std::string& text : r.pointer) {
        PointerPress press;
        if (!ParsePress(text, &press)) Fail("--pointer wants X,Y or X,Y:X2,Y2 with each from 0 to 1, got '" + text + "'", 2);
        // What the last press (or the scene's start) set moving comes to rest first.
        for (int i = 0; i < kFramesAfterPress; ++i) session.Frame(kFrame, false);
        e.input().PushPointerDown(at(press.from));
        session.Frame(kFrame, false);
        for (int i = 1; press.drag && i <= kDragSteps; ++i) {
            e.input().PushPointerMove(at(glm::mix(press.from, press.to, static_cast<float>(i) / kDragSteps)));
            session.Frame(kFrame, false);
        }
        e.input().PushPointerUp(at(press.to));
    }
}

void FramesThenPicture(engine::Engine& e, app::WindowSession& session, const ScreenshotRequest& r) {
    Press(e, session, r);
    // Frames at a fixed step, so the same command draws the same picture.
    for (int i = 0; i < r.frames; ++i) session.Frame(kFrame, i + 1 < r.frames);
    std::string error;
    if (!session.SaveScreenshot(r.out, &error)) Fail(error, 1);
}

std::string ReadScenarioFile(const std::string& file) {
    try {
        return game::tools::ReadInput(file);
    } catch (const game::tools::ScenarioError& e) {
        Fail(std::string("--scenario ") + e.what(), 2);
    }
}

// The scenario runner plays the steps on an engine of its own (a fresh player, the
// scenario's tables); the window goes onto that engine and pictures the board it leaves.
void PictureScenario(const ScreenshotRequest& r, const engine::gl::WindowOptions& options) {
    std::unique_ptr<app::WindowSession> session;
    game::tools::ScenarioWatcher watcher;
    watcher.started = [&](engine::Engine& e) { UseLanguage(e, r.lang); };  // a wrong name fails before the steps
    // The window comes once the steps are played: drawing every frame of their settling
    // would only make the picture slow.
    watcher.finished = [&](engine::Engine& e) {
        UseLanguage(e, r.lang);  // over the scenario player's own, which start-up applied
        std::string error;
        session = app::WindowSession::Open(e, options, &error);
        if (!session) Fail(error, kNoGraphics);
        FramesThenPicture(e, *session, r);
    };
    watcher.closing = [&](engine::Engine&) { session.reset(); };
    try {
        game::tools::RunScenario(game::tools::ReadScenario(ReadScenarioFile(r.scenario)), watcher);
    } catch (const game::tools::ScenarioError& e) {
        std::string line = e.what();
        for (char& c : line)
            if (c == '\n' || c == '\r') c = ' ';
        Fail("--scenario " + r.scenario + ": " + line, 2);
    }
    std::printf("%s\n", r.out.c_str());
}

void TakeScreenshot(const ScreenshotRequest& r) {
    engine::gl::WindowOptions options;
    if (!ParseSize(r.size, &options.size)) Fail("--size wants WIDTHxHEIGHT (16 to 8192 each), got '" + r.size + "'", 2);
    options.vsync = false;
    if (!r.scenario.empty()) return PictureScenario(r, options);

    ScratchFolder scratch;
    app::CommonOptions common = app::Options();
    if (common.dataDir.empty()) common.dataDir = scratch.path("data");
    if (common.configDir.empty()) common.configDir = scratch.path("config");

    engine::Engine e;
    app::ApplyCommonOptions(common, e);
    std::string refusal;
    const auto lock = app::LockDataFolder(e, &refusal);
    if (!lock) Fail(refusal, 1);
    if (r.scene == "Launch" || game::content::PlayerRoute::IsPlace(r.scene)) {
        KeepLanguageChoice(e, r.lang);
        app::StartGame(e);  // the game itself, from its start-up on
    } else {
        UseLanguage(e, r.lang);
        game::content::RegisterDemoScene(e.assets());
        game::content::RegisterBoardSandbox(e.assets());
        game::content::RegisterScreenPreviews(e.assets());
        if (!e.assets().LoadScene(r.scene, engine::LoadSceneMode::Single)) Fail("no scene called '" + r.scene + "'", 2);
    }

    std::string error;
    auto session = app::WindowSession::Open(e, options, &error);
    if (!session) Fail(error, kNoGraphics);
    if (game::content::PlayerRoute::IsPlace(r.scene)) {
        if (!game::content::PlayerRoute::Reach(e, r.scene, [&] { session->Frame(kFrame); }, &error)) Fail(error, 1);
    }
    FramesThenPicture(e, *session, r);
    game::GameServices::Release();
    std::printf("%s\n", r.out.c_str());
}

}  // namespace

void RegisterScreenshotCommand(CLI::App& app) {
    static ScreenshotRequest request;
    auto* cmd = app.add_subcommand("screenshot", "Render the game and save the picture as PNG");
    cmd->add_option("out", request.out, "PNG file to write")->required();
    cmd->add_option("--scene", request.scene,
                    "Hall or Battle (reached from the launch as a player would), Launch, or a scene by name")
        ->capture_default_str();
    cmd->add_option("--frames", request.frames, "Frames of 1/30 s to run before the picture (at least 1)")
        ->check(CLI::Range(1, 100000))
        ->capture_default_str();
    cmd->add_option("--size", request.size, "Picture size in pixels, WIDTHxHEIGHT")->capture_default_str();
    cmd->add_option("--lang", request.lang, "Language of the texts, as the localisation table names it (\"English\", \"Chinese (Simplified)\")");
    cmd->add_option("--scenario", request.scenario,
                    "Play this scenario's steps (the scenario runner's JSON) and picture the board they leave")
        ->check(CLI::ExistingFile);
    cmd->add_option("--pointer", request.pointer,
                    "Press here before the frames, in order: X,Y taps, X,Y:X2,Y2 drags; fractions of the picture "
                    "from its top-left corner");
    cmd->callback([] { TakeScreenshot(request); });
}
#endif
