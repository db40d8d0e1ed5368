// `critter-bench screenshot OUT.png [--scene NAME] [--frames N] [--size WxH]`: renders
// a scene for N frames of 1/30 s in a window (SDL_VIDEODRIVER=offscreen draws without
// any display) and writes the last frame as PNG.
#include "app/ScreenshotCommand.h"

#ifdef CB_HAVE_WINDOW

#include <cstdio>
#include <string>

#include "app/CommonOptions.h"
#include "app/WindowSession.h"
#include "content/board/BoardSandbox.h"
#include "content/demo/DemoScene.h"
#include "content/screens/ScreenPreviews.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "app/GameRun.h"
#include "game/flow/GameLauncher.h"

namespace {

// Exit code for "this machine cannot draw at all" (no GL context), which tests treat
// as a reason to skip rather than a failure.
constexpr int kNoGraphics = 3;

struct ScreenshotRequest {
    std::string out;
    std::string scene = "Demo";
    int frames = 10;
    std::string size = "540x960";
    std::string lang;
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

void TakeScreenshot(const ScreenshotRequest& r) {
    engine::gl::WindowOptions options;
    if (!ParseSize(r.size, &options.size)) Fail("--size wants WIDTHxHEIGHT (16 to 8192 each), got '" + r.size + "'", 2);
    options.vsync = false;

    engine::Engine e;
    app::ApplyCommonOptions(app::Options(), e);
    game::content::RegisterDemoScene(e.assets());
    game::content::RegisterBoardSandbox(e.assets());
    game::content::RegisterScreenPreviews(e.assets());
    e.localization().LoadShipped();
    if (!r.lang.empty()) {
        if (!e.localization().HasLanguage(r.lang)) Fail("no language called '" + r.lang + "'", 2);
        e.localization().SetCurrentLanguage(r.lang);
    }
    if (r.scene == "Launch")
        app::StartGame(e);  // the game itself, from its start-up on
    else if (!e.assets().LoadScene(r.scene, engine::LoadSceneMode::Single))
        Fail("no scene called '" + r.scene + "'", 2);
    std::string error;
    auto session = app::WindowSession::Open(e, options, &error);
    if (!session) Fail(error, kNoGraphics);
    // Frames at a fixed step, so the same command draws the same picture.
    for (int i = 0; i < r.frames; ++i) session->Frame(1.0f / 30.0f, i + 1 < r.frames);
    if (!session->SaveScreenshot(r.out, &error)) Fail(error, 1);
    game::GameLauncher::ReleaseProcessServices();
    std::printf("%s\n", r.out.c_str());
}

}  // namespace

void RegisterScreenshotCommand(CLI::App& app) {
    static ScreenshotRequest request;
    auto* cmd = app.add_subcommand("screenshot", "Render a scene and save the picture as PNG");
    cmd->add_option("out", request.out, "PNG file to write")->required();
    cmd->add_option("--scene", request.scene, "Scene to render")->capture_default_str();
    cmd->add_option("--frames", request.frames, "Frames of 1/30 s to run before the picture (at least 1)")
        ->check(CLI::Range(1, 100000))
        ->capture_default_str();
    cmd->add_option("--lang", request.lang, "Language of the texts, as the localisation table names it");
    cmd->add_option("--size", request.size, "Picture size in pixels, WIDTHxHEIGHT")->capture_default_str();
    cmd->callback([] { TakeScreenshot(request); });
}
#endif
