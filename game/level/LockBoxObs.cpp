#include "game/level/LockBoxObs.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void LockBoxObs::DestroyThis(std::function<void()> /*callback*/) {
    // A second key group may pick this box while it opens; it opens once.
    if (opening_) return;
    opening_ = true;
    engine::tween::MakeSequence()
        .Append(engine::tween::Scale(transform(), 1.2f, kGrowSeconds))
        .AppendCallback([this] { PlayEffect(transform().position() + kEffectRise * transform().up()).Forget(); })
        .Append(engine::tween::Scale(transform(), 0.0f, kShrinkSeconds))
        .SetTarget(*this)
        .OnComplete([this] { engine::Destroy(&gameObject()); });
}

}  // namespace game
