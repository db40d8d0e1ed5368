#include "content/flow/PlayerRoute.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ConfigManager.h"
#include "game/flow/GameLauncher.h"
#include "game/scenes/SceneLoader.h"
#include "game/ui/DialogUtil.h"
#include "game/ui/StartDialog.h"

namespace game::content {

namespace {

// Long enough for start-up's loading bar and a scene switch on a slow machine, short
// enough that a game stuck on the way fails the command rather than hanging it.
constexpr double kPatienceSeconds = 60.0;
// Opening animations (a dialog popping up, the battle's board dealt) end within this.
constexpr double kSettleSeconds = 1.5;

game::StartDialog* OpenStartPage() {
    for (const auto& dialog : game::DialogUtil::dialogQueue())
        if (auto* start = dynamic_cast<game::StartDialog*>(dialog.Get()); start && start->gameObject().activeInHierarchy())
            return start;
    return nullptr;
}

engine::RectTransform* FindButton(engine::GameObject& root, std::string_view name) {
    for (engine::RectTransform* rect : root.GetComponentsInChildren<engine::RectTransform>())
        if (rect->gameObject().name() == name) return rect;
    return nullptr;
}

class Walk {
public:
    Walk(const std::function<void()>& frame, std::string* error) : frame_(frame), error_(error) {}

    // Frames until `arrived` holds; false (with `what` in the error) when start-up fails
    // or patience runs out.
    bool Until(const std::function<bool()>& arrived, const std::string& what) {
        const double start = engine::Time::unscaledTime();
        while (!arrived()) {
            if (engine::Time::unscaledTime() - start > kPatienceSeconds) return Fail("the game never reached " + what);
            frame_();
            if (const auto& failure = game::GameLauncher::StartupError()) return Fail("cannot start: " + *failure);
        }
        return true;
    }
    void For(double seconds) {
        const double start = engine::Time::unscaledTime();
        while (engine::Time::unscaledTime() - start < seconds) frame_();
    }
    bool Fail(std::string why) {
        *error_ = std::move(why);
        return false;
    }

private:
    const std::function<void()>& frame_;
    std::string* error_;
};

}  // namespace

bool PlayerRoute::Reach(engine::Engine& engine, std::string_view place, const std::function<void()>& frame,
                        std::string* error) {
    if (!IsPlace(place)) {
        *error = "no place called '" + std::string(place) + "'";
        return false;
    }
    Walk walk(frame, error);
    if (!walk.Until([] { return OpenStartPage() != nullptr; }, "the hall's start page")) return false;
    walk.For(kSettleSeconds);
    if (place == "Hall") return true;
    // The start button does not enter a level whose tables were refused; say why at once.
    if (const game::ConfigManager& config = game::ConfigManager::Instance(); !config.LevelLoaded())
        return walk.Fail(config.LevelRefusal().value_or("no level is loaded"));

    game::StartDialog* page = OpenStartPage();
    engine::RectTransform* button = page ? FindButton(page->gameObject(), "StartBtn") : nullptr;
    if (!button || !button->gameObject().activeInHierarchy()) return walk.Fail("the hall's start page shows no start button");
    const glm::vec2 at = button->screenRect().center();
    engine.input().PushPointerDown(at);
    frame();
    engine.input().PushPointerUp(at);
    if (!walk.Until([] { return game::SceneLoader::CurrentScene() == "Battle"; }, "the battle after pressing start"))
        return false;
    walk.For(kSettleSeconds);
    return true;
}

}  // namespace game::content
