/*
 * Shows one target and counts it down. Init fills the picture and number and registers RefreshInfo
 * for cleared groups. Each matching event lowers the count and starts Anim, whose end calls
 * ChangeShow, so the finished look appears after the last pulse rather than at the event itself.
 */
#include "game/level/Target.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigManager.h"
#include "game/data/EventManager.h"
#include "game/data/GameDefine.h"
#include "game/assets/AssetLoader.h"
#include "game/audio/AudioManager.h"

namespace game {

void Target::Init(DrinkType type, int num) {
    _drinkType = type;
    _curNum = num;
    FirstRefreshInfo();
    RandomRotate();
    // Init may run again with a new kind and count; the flag keeps the listener registered once,
    // so one event lowers the count by one.
    if (!listening_) {
        EventManager::Instance().OnAddListener(EventEnum::OnRemoveSomeType, this, &Target::RefreshInfo);
        listening_ = true;
    }
}

void Target::FirstRefreshInfo() {
    // A kind without a record or a picture keeps the template's picture.
    if (const AnimalConfigData* animal = ConfigManager::Instance().GetAnimalData(static_cast<int>(_drinkType)))
        if (auto sprite = AssetLoader::Instance().GetSprite(GameDefine::AnimalIconNameBase + std::to_string(animal->IconId)))
            if (iconImg) iconImg->SetSprite(sprite);
    if (curNumText) curNumText->SetText(std::to_string(_curNum));
}

void Target::RandomRotate() {
    if (!iconImg) return;
    // The tilt is drawn from -10 to 10 degrees around z, the axis that turns a picture within its
    // own plane.
    const float degrees = engine::Random::Range(-kMaxTiltDegrees, kMaxTiltDegrees);
    iconImg->transform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void Target::RefreshInfo(DrinkType type) {
    // The event reaches this icon for other kinds too, so those are filtered out here.
    if (!IsAlive() || type != _drinkType) return;
    --_curNum;
    if (curNumText) curNumText->SetText(std::to_string(_curNum));
    Anim();
}

void Target::Anim() {
    // Stops a pulse still running, so two quick clears do not scale the icon against each other.
    engine::tween::Kill(gameObject());
    engine::tween::MakeSequence()
        .Append(engine::tween::Scale(transform(), kPulseScale, kPulseUpSeconds))
        .Append(engine::tween::Scale(transform(), 1.0f, kPulseDownSeconds))
        .SetTarget(*this)
        .OnComplete([this] { ChangeShow(); });
}

void Target::ChangeShow() {
    // Reached after each completed pulse. From a count of 2, the first pulse ends at 1 and changes
    // nothing; the second ends at 0 and sets the finished look.
    if (_curNum != 0) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayShotWithLoad("EffectAudio_FinishOneTarget", 1.0f);
    if (finishImg) finishImg->gameObject().SetActive(true);
    if (bgImg) bgImg->SetColor({112.0f / 255.0f, 49.0f / 255.0f, 16.0f / 255.0f, 1.0f});
    if (iconImg) {
        // Only the alpha changes, to about 0.51, so the picture keeps its own colours while it
        // fades.
        glm::vec4 c = iconImg->color();
        c.w = 130.0f / 255.0f;
        iconImg->SetColor(c);
    }
    if (curNumText) curNumText->gameObject().SetActive(false);
}

void Target::DestroyThis() { engine::Destroy(&gameObject()); }

void Target::OnDestroy() {
    // The listener was registered with this object's pointer, so it must be taken out before the
    // object is gone.
    if (listening_) EventManager::Instance().OnRemoveListener(EventEnum::OnRemoveSomeType, this, &Target::RefreshInfo);
    listening_ = false;
}

}  // namespace game
