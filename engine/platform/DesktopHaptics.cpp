/*
 * Records vibration requests in order; one that finds 4096 kept first drops the oldest 2048. Zero
 * or negative durations are not recorded.
 */
#include "engine/platform/DesktopHaptics.h"

namespace engine {

void DesktopHaptics::Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    if (vibrations_.size() >= kMaxKept)
        vibrations_.erase(vibrations_.begin(), vibrations_.begin() + static_cast<std::ptrdiff_t>(kMaxKept / 2));
    vibrations_.push_back(milliseconds);
}

}  // namespace engine
