#pragma once
// Haptics of a desktop build: nothing vibrates, but every request is kept so tests can
// see what the game asked for.
#include <vector>

#include "engine/platform/IHaptics.h"

namespace engine {

class DesktopHaptics final : public IHaptics {
public:
    void Init() override { ++initCount_; }
    void Vibrate(int milliseconds) override;

    int initCount() const { return initCount_; }
    const std::vector<int>& vibrations() const { return vibrations_; }

private:
    int initCount_ = 0;
    std::vector<int> vibrations_;
};

}  // namespace engine
