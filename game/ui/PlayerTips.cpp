#include "game/ui/PlayerTips.h"

#include "engine/core/Log.h"

namespace game {

std::function<void(const std::string&, double)>& PlayerTips::show() {
    static std::function<void(const std::string&, double)> f;
    return f;
}

void PlayerTips::Show(const std::string& text, double duration) {
    if (show())
        show()(text, duration);
    else
        engine::log::Warn("tip (no banner wired): {}", text);
}

}  // namespace game
