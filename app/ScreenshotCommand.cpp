// `critter-bench screenshot OUT.png [--scene NAME] [--frames N] [--size WxH] [--lang NAME]
// [--scenario FILE]`:
// renders the game in a window (SDL_VIDEODRIVER=offscreen draws without any display)
// and writes the last frame as PNG. "Hall" and "Battle" are reached through the game's
// own flow from its launch, as a player would; "Launch" pictures the launch itself; any
// other name is a registered scene loaded on its own (the demo, the screens' previews,
// e.g. "Start"). Then N more
// frames of 1/30 s run before the picture.
#include "app/ScreenshotCommand.h"

#ifdef CB_HAVE_WINDOW

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <random>
#include <string>

#include "app/CommonOptions.h"
#include "app/GameRun.h"
#include "app/WindowSession.h"
#include "content/board/BoardSandbox.h"
#include "content/flow/PlayerRoute.h"
#include "content/demo/DemoScene.h"
#include "content/scenario/Scenario.h"
#include "content/scenario/ScenarioRunner.h"
#include "content/screens/ScreenPreviews.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "game/flow/GameLauncher.h"

namespace {

// Exit code for "this machine cannot draw at all" (no GL context), which tests treat
// as a reason to skip rather than a failure.
constexpr int kNoGraphics = 3;
constexpr float kFrame = 1.0f / 30.0f;

struct ScreenshotRequest {
    std::string out;
    std::string scene = "Hall";
    int frames = 10;
    std::string size = "540x960";
    std::string lang;
    std::string scenario;
};

bool ParseSize(const std::string& text, glm::ivec2* size) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    *size = {w, h};
    return true;
}

void Fail(const std::string& why, int code) {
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

void ChooseLanguage(engine::Engine& e, const std::string& lang) {
    if (lang.empty()) return;
    engine::Localization& loc = e.localization();
    if (!loc.HasLanguage(lang)) {
        std::string known;
        for (const std::string& l : loc.languages()) known += (known.empty() ? "" : ", ") + ("'" + l + "'");
        Fail("no language called '" + lang + "' (the game has " + known + ")", 2);
    }
    loc.SetCurrentLanguage(lang);
}

void LoadLanguage(engine::Engine& e, const std::string& lang) {
    // The game's start-up reloads the table and keeps the language chosen here.
    try {
        e.localization().LoadShipped();
    } catch (const engine::LocalizationError& err) {
        Fail(err.what(), 1);
    }
    ChooseLanguage(e, lang);
}

void FramesThenPicture(app::WindowSession& session, const ScreenshotRequest& r) {
    // Frames at a fixed step, so the same command draws the same picture.
    for (int i = 0; i < r.frames; ++i) session.Frame(kFrame, i + 1 < r.frames);
    std::string error;
    if (!session.SaveScreenshot(r.out, &error)) Fail(error, 1);
}

std::string ReadScenarioFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail("--scenario " + file + ": cannot be read", 2);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The scenario runner plays the steps on an engine of its own (a fresh player, the
// scenario's tables); the window goes onto that engine and pictures the board it leaves.
void PictureScenario(const ScreenshotRequest& r, const engine::gl::WindowOptions& options) {
    std::unique_ptr<app::WindowSession> session;
    game::content::ScenarioWatcher watcher;
    watcher.started = [&](engine::Engine& e) {
        LoadLanguage(e, r.lang);
        std::string error;
        session = app::WindowSession::Open(e, options, &error);
        if (!session) Fail(error, kNoGraphics);
    };
    watcher.finished = [&](engine::Engine&) { FramesThenPicture(*session, r); };
    watcher.closing = [&](engine::Engine&) { session.reset(); };
    try {
        game::content::RunScenario(game::content::ReadScenario(ReadScenarioFile(r.scenario)), watcher);
    } catch (const game::content::ScenarioError& e) {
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
    LoadLanguage(e, r.lang);
    if (r.scene == "Launch" || game::content::PlayerRoute::IsPlace(r.scene)) {
        app::StartGame(e);  // the game itself, from its start-up on
    } else {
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
        ChooseLanguage(e, r.lang);  // over anything the flow restored on the way
    }
    FramesThenPicture(*session, r);
    game::GameLauncher::ReleaseProcessServices();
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
    cmd->callback([] { TakeScreenshot(request); });
}
#endif
