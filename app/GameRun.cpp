#include "app/GameRun.h"

#include "app/WindowedGame.h"

#include <csignal>
#include <cstdio>
#include <thread>

#include "content/flow/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/flow/GameLauncher.h"

namespace app {

namespace {

volatile std::sig_atomic_t g_quitSignal = 0;
void OnQuitSignal(int) { g_quitSignal = 1; }

constexpr float kFrame = 1.0f / 30.0f;

}  // namespace

void StartGame(engine::Engine& e) { game::content::StartGame(e); }

std::optional<std::string> StartupFailure() {
    if (const auto& error = game::GameLauncher::StartupError()) return "critter-bench: cannot start: " + *error;
    return std::nullopt;
}

int RunGame(const CommonOptions& options) {
#ifdef CB_HAVE_WINDOW
    if (!options.headless) return RunWindowedGame(options);
#else
    if (!options.headless) std::puts("critter-bench: built without the game window; running headless");
    std::fflush(stdout);
#endif

    engine::Engine e;
    ApplyCommonOptions(options, e);
    StartGame(e);
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);

    // A bounded run (tests, bots) goes as fast as it can; an open-ended one keeps to
    // real time so it does not spin a core.
    const bool paced = options.frames == 0;
    const double start = e.realClock().Seconds();
    int exitCode = 0;
    for (int64_t i = 0; options.frames == 0 || i < options.frames; ++i) {
        if (g_quitSignal) e.RequestQuit();
        if (e.quitRequested()) break;
        e.Tick(kFrame);
        if (auto failure = StartupFailure()) {
            std::fprintf(stderr, "%s\n", failure->c_str());
            exitCode = 1;
            break;
        }
        if (paced) {
            const double due = start + static_cast<double>(i + 1) * kFrame;
            const double wait = due - e.realClock().Seconds();
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
    e.RequestQuit();  // quit notifications and final saves, also after the last frame
    game::GameLauncher::ReleaseProcessServices();
    return exitCode;
}

}  // namespace app
