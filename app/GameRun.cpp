#include "app/GameRun.h"

#include "app/WindowedGame.h"

#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace app {

namespace {

volatile std::sig_atomic_t g_quitSignal = 0;
void OnQuitSignal(int) { g_quitSignal = 1; }

constexpr float kFrame = 1.0f / 30.0f;

// Until the real scenes are registered, the game runs one empty scene.
void RegisterIdleScene(engine::Engine& e) {
    e.assets().RegisterScene("Idle", "Scenes/Idle", [](engine::Scene& s) { engine::GameObject::CreateIn(s, "Idle"); });
    e.assets().LoadScene("Idle", engine::LoadSceneMode::Single);
}

}  // namespace

int RunGame(const CommonOptions& options) {
#ifdef CB_HAVE_WINDOW
    if (!options.headless) return RunWindowedGame(options);
#else
    if (!options.headless) std::puts("critter-bench: built without the game window; running headless");
    std::fflush(stdout);
#endif

    engine::Engine e;
    ApplyCommonOptions(options, e);
    RegisterIdleScene(e);
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);

    // A bounded run (tests, bots) goes as fast as it can; an open-ended one keeps to
    // real time so it does not spin a core.
    const bool paced = options.frames == 0;
    const double start = e.realClock().Seconds();
    for (int64_t i = 0; options.frames == 0 || i < options.frames; ++i) {
        if (g_quitSignal) e.RequestQuit();
        if (e.quitRequested()) break;
        e.Tick(kFrame);
        if (paced) {
            const double due = start + static_cast<double>(i + 1) * kFrame;
            const double wait = due - e.realClock().Seconds();
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
    e.RequestQuit();  // quit notifications and final saves, also after the last frame
    return 0;
}

}  // namespace app
