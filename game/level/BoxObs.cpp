/*
 * A hit is a detached run that waits, then reads the remaining count and either lowers it or
 * breaks the box. Because the count is read after the wait, overlapping hits each take their own
 * stage: two quick hits on a box of 3 leave 1.
 */
#include "game/level/BoxObs.h"

#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/DrinkType.h"
#include "game/data/EventManager.h"

namespace game {

void BoxObs::Init(StuffType type, int obsDestroyNum, GridIndex index) {
    StuffBase::Init(type, obsDestroyNum, index);
    ShowStage(obsDestroyNum);
}

void BoxObs::ShowStage(int hits) {
    // With hits = 2 only part 1 is active; 0 hides them all.
    for (size_t i = 0; i < _boxParts.size(); ++i)
        if (_boxParts[i]) _boxParts[i]->SetActive(static_cast<int>(i) + 1 == hits);
}

int BoxObs::VisibleStage() const {
    for (size_t i = 0; i < _boxParts.size(); ++i)
        if (_boxParts[i] && _boxParts[i]->activeSelf()) return static_cast<int>(i);
    return -1;
}

void BoxObs::DestroyThis(std::function<void()> callback) { Hit(std::move(callback)).Forget(*this); }

engine::Task<void> BoxObs::Hit(std::function<void()> callback) {
    engine::tween::ShakeScale(transform(), kShakeSeconds, glm::vec3(1.0f), 10, 90.0f, true);
    // Bound to the box: a run whose wait ends after the box is gone stops here.
    co_await engine::Delay(kHitDelaySeconds);
    // Not bound to the box, so the effects can outlast it.
    PlayEffect(transform().position()).Forget();
    if (ObsDestroyNum() > 1) {
        SetObsDestroyNum(ObsDestroyNum() - 1);
        ShowStage(ObsDestroyNum());
        onHit.Raise(Index());
        co_return;
    }
    // Set before the broadcast, so a listener that reads the box finds no hits left.
    SetObsDestroyNum(0);
    EventManager::Instance().BroadCast(EventEnum::OnRefreshTarget, DrinkType::Box);
    engine::Destroy(&gameObject());
    if (callback) callback();
}

}  // namespace game
