/*
 * Swings the hammer and strikes one cell when the swing ends. The base Init stores the values and
 * calls PlayAni, which starts the turn and a timer of equal length. The timer runs OnHammerHit,
 * which broadcasts the cell, starts the effects and recycles the object.
 */
#include "game/level/HammerProps.h"

#include "engine/async/Timers.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/EventManager.h"
#include "game/assets/InstInstance.h"
#include "game/audio/AudioManager.h"

namespace game {

void HammerProps::Init(glm::vec3 start, float dis, GridIndex cell, std::vector<std::string> names) {
    PropsBase::Init(start, dis, cell, std::move(names));
    // Only the object is shifted; startPoint keeps the unshifted place, which is where the effects
    // play.
    transform().SetPosition(transform().position() + offset);
}

void HammerProps::PlayAni() {
    // A recycled hammer may still be turned by its last swing, so each swing starts from no
    // rotation.
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    engine::tween::LocalRotate(transform(), glm::vec3(0.0f, 0.0f, 60.0f), kHitSeconds);
    engine::Engine::Get().timers().After(kHitSeconds, [this] { OnHammerHit(); }, {this});
}

void HammerProps::OnHammerHit() {
    const HammerProps& values = props ? *props : *this;
    const GridIndex struck = values.index;
    const std::vector<std::string> names = values.effectNames;
    const glm::vec3 at = values.startPoint;
    EventManager::Instance().BroadCast(EventEnum::OneRemoveProp, struck);
    PlayEffect(names, at).Forget();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayShotWithLoad("EffectAudio_OneRemove", 1.0f);
    InstInstance::Recycle(&gameObject());
}

}  // namespace game
