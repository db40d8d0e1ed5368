#include "engine/gl/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine::gl {

double FramePacer::Wait(int fps) {
    const double period = 1.0 / double(std::clamp(fps <= 0 ? 60 : fps, 1, 1000));
    double now = clock_.Seconds();
    if (deadline_ < 0.0) {
        deadline_ = now + period;
        last_ = now;
        return period;
    }
    if (now < deadline_) {
        std::this_thread::sleep_for(std::chrono::duration<double>(deadline_ - now));
        now = clock_.Seconds();
    }
    // Late by more than a frame: start the schedule again from now.
    deadline_ = now - deadline_ > period ? now + period : deadline_ + period;
    const double dt = now - last_;
    last_ = now;
    return dt;
}

}  // namespace engine::gl
