#pragma once
// Holds the main loop to the target frame rate by sleeping until each frame's
// deadline (never spinning). A frame that runs late moves the schedule instead of
// making the next frames rush to catch up.
#include "engine/core/Time.h"

namespace engine::gl {

class FramePacer {
public:
    explicit FramePacer(const RealClock& clock) : clock_(clock) {}
    // Sleeps until one frame at `fps` has passed since the previous call; returns the
    // seconds since the previous call (the next frame's delta time).
    double Wait(int fps);

private:
    const RealClock& clock_;
    double deadline_ = -1.0;
    double last_ = -1.0;
};

}  // namespace engine::gl
