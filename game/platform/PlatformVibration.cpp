/*
 * Passes a duration to the engine's haptics when the player's option allows it; Vibrate ignores
 * the style, and the iOS variant does nothing.
 */
#include "game/platform/PlatformVibration.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "game/data/GameOptions.h"

namespace game {

void PlatformVibration::Vibrate(int milliseconds, ImpactFeedbackStyle) { VibrateAndroid(milliseconds); }

void PlatformVibration::VibrateAndroid(int milliseconds) {
    if (GameOptions::Instance().IsVibrateOn()) engine::Engine::Get().platform().haptics().Vibrate(milliseconds);
}

void PlatformVibration::VibrateIOS(ImpactFeedbackStyle) {}

}  // namespace game
