/*
 * Runs the game without a window and holds the steps that the windowed run uses as well. RunGame
 * hands over to the window when the build has one and headless was not asked for. Otherwise it
 * applies the options, locks the data folder, starts the game and ticks the engine until a frame
 * limit, a quit request or a start-up failure. The exit code is settled only after the final
 * RequestQuit, because the save results are read then.
 */
#include "app/GameRun.h"

#include "app/WindowedGame.h"

#include <csignal>
#include <cstdio>
#include <thread>

#include "content/flow/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Platform.h"
#include "game/flow/GameServices.h"
#include "game/data/UserDataManager.h"
#include "game/flow/GameLauncher.h"

namespace app {

namespace {

// A signal handler may do little more than store to a volatile sig_atomic_t, so the handler only
// raises this flag and the loop acts on it between frames.
volatile std::sig_atomic_t g_quitSignal = 0;
void OnQuitSignal(int) { g_quitSignal = 1; }

constexpr float kFrame = 1.0f / 30.0f;

}  // namespace

void StartGame(engine::Engine& e) { game::content::StartGame(e); }

std::optional<std::string> StartupFailure() {
    if (const auto& error = game::GameLauncher::StartupError()) return "critter-bench: cannot start: " + *error;
    return std::nullopt;
}

// `refusal` may be null, and is written only when the lock is not obtained.
std::unique_ptr<engine::FolderLock> LockDataFolder(engine::Engine& e, std::string* refusal) {
    std::string why;
    auto lock = engine::FolderLock::Acquire(e.paths().dataDir(), &why);
    if (!lock && refusal) *refusal = why;
    return lock;
}

void CatchQuitSignals() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, OnQuitSignal);
}

bool QuitSignalled() { return g_quitSignal != 0; }

// Progress is checked before settings, so when both saves failed only the progress message is
// returned.
std::optional<std::string> UnsavedAtExit(engine::Engine& e) {
    if (const engine::WriteResult& saved = game::UserDataManager::lastSave(); !saved)
        return "critter-bench: progress not saved: " + saved.error;
    if (const engine::WriteResult& saved = e.prefs().lastSave(); !saved)
        return "critter-bench: settings not saved: " + saved.error;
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
    std::string refusal;
    // Held until RunGame returns; being declared after the engine, it is released before the
    // engine is destroyed.
    const auto lock = LockDataFolder(e, &refusal);
    if (!lock) {
        std::fprintf(stderr, "critter-bench: %s\n", refusal.c_str());
        return 1;
    }
    StartGame(e);
    CatchQuitSignals();

    // A bounded run (tests, bots) goes as fast as it can; an open-ended one keeps to
    // real time so it does not spin a core.
    const bool paced = options.frames == 0;
    const double start = e.realClock().Seconds();
    int exitCode = 0;
    // The 64-bit counter matters for open-ended runs, where `i` grows without a limit.
    for (int64_t i = 0; options.frames == 0 || i < options.frames; ++i) {
        if (QuitSignalled()) e.RequestQuit();
        if (e.quitRequested()) break;
        e.Tick(kFrame);
        // Start-up runs inside Tick, so its failure can be seen only after a frame.
        if (auto failure = StartupFailure()) {
            std::fprintf(stderr, "%s\n", failure->c_str());
            exitCode = 1;
            break;
        }
        if (paced) {
            // Due times count from `start`, not from the previous frame, so sleep errors do not
            // add up: the frame with i = 2 is due 0.1 s after the start. A late frame gets a
            // negative wait and the next ones run without sleeping until they catch up.
            const double due = start + static_cast<double>(i + 1) * kFrame;
            const double wait = due - e.realClock().Seconds();
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
    e.RequestQuit();  // quit notifications and final saves, also after the last frame
    // A start-up failure has already printed its line and set the code, so it is not followed by a
    // second message.
    if (auto unsaved = UnsavedAtExit(e); unsaved && exitCode == 0) {
        std::fprintf(stderr, "%s\n", unsaved->c_str());
        exitCode = 1;
    }
    game::GameServices::Release();
    return exitCode;
}

}  // namespace app
