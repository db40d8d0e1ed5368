#include "engine/platform/DesktopHaptics.h"

namespace engine {

void DesktopHaptics::Vibrate(int milliseconds) {
    if (milliseconds > 0) vibrations_.push_back(milliseconds);
}

}  // namespace engine
