/*
 * Grows the rocket, flies it along z and clears the cells its trigger enters. Init places it and
 * starts Tween, which runs for 1.1 s and then destroys the object; meanwhile OnTriggerEnter
 * handles the cells one by one.
 */
#include "game/level/RocketProps.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/board/Grid.h"
#include "game/audio/AudioManager.h"

namespace game {

void RocketProps::Init(glm::vec3 start, float dis, GridIndex cell, std::vector<std::string> names) {
    // PlayAni is empty here, so the base Init starts no movement; Tween begins only once place and
    // zero scale are set.
    PropsBase::Init(start, dis, cell, std::move(names));
    transform().SetPosition(startPoint);
    transform().SetLocalScale(glm::vec3(0.0f));
    Tween();
}

void RocketProps::Tween() {
    engine::tween::MakeSequence()
        .Append(engine::tween::Scale(transform(), 1.2f, 0.4))
        .Append(engine::tween::Scale(transform(), 1.0f, 0.2))
        .AppendInterval(0.1)
        .Append(engine::tween::MoveZ(transform(), startPoint.z + flyDis, 0.4))
        .SetTarget(*this)
        .OnComplete([this] { engine::Destroy(&gameObject()); });
}

void RocketProps::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() == "GridItem")
        if (Grid* cell = other.gameObject().GetComponent<Grid>()) {
            // The contents are tested before the two calls that clear them, so an empty cell shows
            // no effect.
            if (cell->GetStuff() || cell->GetTray()) PlayEffect(effectNames, cell->GridPos()).Forget();
            cell->DestroyStuff();
            cell->DestroyTray();
        }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayShotWithLoad("EffectAudio_ColumnRemove", 1.0f);
}

}  // namespace game
