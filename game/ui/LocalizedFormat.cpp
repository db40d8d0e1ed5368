/*
 * Turns any std::exception from the localisation service into one logged line and an empty string,
 * so callers need no try block of their own.
 */
#include "game/ui/LocalizedFormat.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"

namespace game {

std::string LocalizedFormat(const std::string& key, const std::vector<std::string>& values) {
    try {
        return engine::Engine::Get().localization().Format(key, values);
    } catch (const std::exception& e) {
        engine::log::Error("{}: {}", key, e.what());
        return {};
    }
}

}  // namespace game
