#pragma once
// The launch scene's start-up, run once when the engine starts the component:
//   1 the platform bridge (Initialize, HidePlatformSplash)   2 the target frame rate
//   3 this object kept across scene changes   4 the quality level for the device
//   5 the asset store (Startup::OnStart, awaited)   6 the process-wide objects
//   7 the user data, then the language it holds (the shipped terms are loaded here, so
//     no text shows in another language first)   8 analytics   9 haptics
//   10 the game's dialog pipeline   11 the instantiation library   12 onInitCompleted
// and then, as onInitCompleted's listener, OnInitDone: the configuration, the loading
// bar, and the hall as the single scene.
//
// A step that fails ends start-up there: the reason is kept in
// StartupError(), which the application turns into a message and a failed exit. The
// player's saved progress is never touched by a failed start-up.
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/assets/DontDestroyLoader.h"
#include "game/flow/LoadingDialog.h"
#include "game/flow/Startup.h"
#include "game/ui/UiEvent.h"

namespace game {

class GameLauncher : public engine::Component {
public:
    engine::Ref<Startup> startup;
    engine::Ref<DontDestroyLoader> dontDestroyLoader;
    int Fps = 30;
    UiEvent<> onInitCompleted;
    engine::Ref<LoadingDialog> loadingDialog;

    void Start() override;
    engine::Task<> OnInitDone();

    // The steps begun so far, by name, in order.
    const std::vector<std::string>& steps() const { return steps_; }

    // Why start-up stopped ("<step>: <reason>"), or nothing while it has not failed. The
    // game's services (GameServices) clear it with the rest.
    static std::optional<std::string>& StartupError();

private:
    engine::Task<> RunStartup();
    engine::Task<> RunInitDone();
    void Begin(const char* step) { steps_.emplace_back(step); }
    void Fail(const std::string& reason);

    std::vector<std::string> steps_;
};

}  // namespace game
