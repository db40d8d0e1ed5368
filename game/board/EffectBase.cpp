/*
 * Plays the collected particle systems and, when isAutoRecycle is set, counts CD down on each
 * update until the effect stops itself and is handed back.
 */
#include "game/board/EffectBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/assets/InstInstance.h"

namespace game {

void EffectBase::CollectParticles() {
    // Emptied first so that collecting twice does not list a system twice.
    particle.clear();
    for (engine::ParticleSystem* p : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        particle.push_back(p);
}

void EffectBase::PlayEffect() {
    for (const auto& p : particle)
        if (p) p->Play();
    playing_ = true;
    if (isAutoRecycle) CD = duration;
}

void EffectBase::Update() {
    // With isAutoRecycle off the effect runs until StopEffect is called, which hands it back all
    // the same.
    if (!isAutoRecycle || !playing_) return;
    CD -= engine::Time::deltaTime();
    if (CD <= 0.0f) StopEffect();
}

void EffectBase::StopEffect() {
    for (const auto& p : particle)
        if (p) p->Stop(true);
    // Cleared before the hand-back, so Update does not count an idle pooled object down again.
    playing_ = false;
    Recycle();
}

void EffectBase::Recycle() {
    // The pool keeps an object once, however many particle systems hand it back.
    if (InstInstance::IsReady())
        InstInstance::Recycle(&gameObject());
    else
        engine::Destroy(&gameObject());
}

}  // namespace game
