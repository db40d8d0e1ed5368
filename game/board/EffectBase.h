#pragma once
// A pooled particle effect: played where its caller put it, and, when it recycles
// itself, stopped and handed back to the instantiation pool once `duration` seconds of
// game time have passed, so the next request for its address can take it again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EffectBase : public engine::Component {
public:
    // The effect's particle systems (every one among the object's children).
    std::vector<engine::Ref<engine::ParticleSystem>> particle;
    bool isAutoRecycle = true;
    float duration = 2.0f;
    // Remaining lifetime in seconds while it recycles itself.
    float CD = 0.0f;

    // Collects the particle systems under the object (the template calls it).
    void CollectParticles();
    void PlayEffect();
    void StopEffect();
    void Recycle();
    bool IsPlaying() const { return playing_; }

    void Update() override;

private:
    bool playing_ = false;
};

}  // namespace game
