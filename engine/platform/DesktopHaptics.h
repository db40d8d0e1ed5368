#pragma once
// Haptics of a desktop build: nothing vibrates, but the requests are kept so tests can
// see what the game asked for: the latest kMaxKept (the older half goes when it is
// full), so a long session or soak does not grow with every tick.
#include <cstddef>
#include <vector>

#include "engine/platform/IHaptics.h"

namespace engine {

class DesktopHaptics final : public IHaptics {
public:
    static constexpr std::size_t kMaxKept = 4096;

    void Init() override { ++initCount_; }
    void Vibrate(int milliseconds) override;

    int initCount() const { return initCount_; }
    const std::vector<int>& vibrations() const { return vibrations_; }

private:
    int initCount_ = 0;
    std::vector<int> vibrations_;
};

}  // namespace engine
