/*
 * Formats a term and hands the text to the wired banner function, or to the log while none is set.
 */
#include "game/ui/PlayerTips.h"

#include "engine/core/Log.h"
#include "game/ui/LocalizedFormat.h"

namespace game {

std::function<void(const std::string&, double)>& PlayerTips::show() {
    // Created on the first call and returned by reference, so assigning to show() is what wires
    // the banner.
    static std::function<void(const std::string&, double)> f;
    return f;
}

void PlayerTips::Show(std::string_view term, double duration) {
    const std::string text = LocalizedFormat(std::string(term), {});
    // A failed lookup comes back empty and has already been logged by LocalizedFormat.
    if (text.empty()) return;
    if (show())
        show()(text, duration);
    else
        engine::log::Warn("tip (no banner wired): {}", text);
}

}  // namespace game
