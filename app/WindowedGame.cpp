#include "app/WindowedGame.h"

#ifdef CB_HAVE_WINDOW
#include <algorithm>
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
#include "engine/platform/FolderLock.h"
#include "game/flow/GameServices.h"
#include "game/flow/GameLauncher.h"

namespace app {

namespace {

// Shown over the game's window too, so a player who did not start it from a terminal
// learns why it stops.
void Tell(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Critter Bench", message.c_str(), nullptr);
}

}  // namespace

int RunWindowedGame(const CommonOptions& options) {
    engine::Engine e;
    ApplyCommonOptions(options, e);
    std::string refusal;
    const auto lock = LockDataFolder(e, &refusal);
    if (!lock) {
        Tell("critter-bench: " + refusal);
        return 1;
    }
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
    CatchQuitSignals();  // in place of SDL's own, which would only post a quit event
    if (options.demo) {
        game::content::RegisterDemoScene(e.assets());
        e.assets().LoadScene("Demo", engine::LoadSceneMode::Single);
    } else {
        StartGame(e);
    }

    engine::gl::FramePacer pacer(e.realClock());
    float dt = 1.0f / float(std::max(e.targetFrameRate(), 1));
    for (int64_t i = 0; options.frames == 0 || i < options.frames; ++i) {
        if (QuitSignalled()) e.RequestQuit();
        if (e.quitRequested()) break;
        session->Frame(dt);
        if (auto failure = StartupFailure()) {
            Tell(*failure);
            e.RequestQuit();
            game::GameServices::Release();
            return 1;
        }
        if (i == 0) engine::log::Info("first frame shown");
        // A stall (a dragged window, a debugger) must not become one giant step.
        dt = float(std::min(pacer.Wait(e.targetFrameRate()), 0.1));
    }
    e.RequestQuit();
    const auto unsaved = UnsavedAtExit(e);
    if (unsaved) std::fprintf(stderr, "%s\n", unsaved->c_str());
    game::GameServices::Release();
    return unsaved ? 1 : 0;
}

}  // namespace app
#endif
