#pragma once
// The device's vibration motor.
namespace engine {

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Init() = 0;
    // Vibrates for `milliseconds`; nothing for zero or less.
    virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace engine
