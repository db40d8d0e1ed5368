#pragma once
// Implemented by components that want to know when their object goes back into the
// instantiation pool (to stop effects, reset state) before it is parked and hidden.
namespace game {

class IInstantiated {
public:
    virtual ~IInstantiated() = default;
    virtual void Recycle() = 0;
};

}  // namespace game
