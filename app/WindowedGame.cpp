#include "app/WindowedGame.h"

#ifdef CB_HAVE_WINDOW
#include <algorithm>
#include <csignal>
#include <cstdio>

#include "app/WindowSession.h"
#include <SDL.h>

#include "app/GameRun.h"
#include "content/demo/DemoScene.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gl/FramePacer.h"
#include "game/flow/GameLauncher.h"

namespace app {

namespace {
volatile std::sig_atomic_t g_quit = 0;
void OnQuitSignal(int) { g_quit = 1; }
}  // namespace

int RunWindowedGame(const CommonOptions& options) {
    engine::Engine e;
    ApplyCommonOptions(options, e);
    engine::gl::WindowOptions windowOptions;
    windowOptions.requireDisplay = true;
    std::string error;
    auto session = WindowSession::Open(e, windowOptions, &error);
    if (!session) {
        std::fprintf(stderr, "critter-bench: %s\n", error.c_str());
        return 1;
    }
    // Sound through SDL2_mixer; without a device it logs once and stays silent.
    e.SetAudioBackend(std::make_unique<engine::SdlAudioBackend>());
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    if (options.demo) {
        game::content::RegisterDemoScene(e.assets());
        e.assets().LoadScene("Demo", engine::LoadSceneMode::Single);
    } else {
        StartGame(e);
    }

    engine::gl::FramePacer pacer(e.realClock());
    float dt = 1.0f / float(std::max(e.targetFrameRate(), 1));
    for (int64_t i = 0; options.frames == 0 || i < options.frames; ++i) {
        if (g_quit) e.RequestQuit();
        if (e.quitRequested()) break;
        session->Frame(dt);
        if (auto failure = StartupFailure()) {
            std::fprintf(stderr, "%s\n", failure->c_str());
            // Shown over the game's window too, so a player who did not start it from a
            // terminal learns why it stops.
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Critter Bench", failure->c_str(), nullptr);
            e.RequestQuit();
            game::GameLauncher::ReleaseProcessServices();
            return 1;
        }
        if (i == 0) engine::log::Info("first frame shown");
        // A stall (a dragged window, a debugger) must not become one giant step.
        dt = float(std::min(pacer.Wait(e.targetFrameRate()), 0.1));
    }
    e.RequestQuit();
    game::GameLauncher::ReleaseProcessServices();
    return 0;
}

}  // namespace app
#endif
