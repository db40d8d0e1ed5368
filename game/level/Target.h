#pragma once
// One target icon of the round on the battle screen: a kind's picture and the groups of
// it still to clear. It counts down with a short pulse whenever a group of its kind is
// cleared (OnRemoveSomeType) and turns into its finished look at zero. It listens from
// Init until it is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/DrinkType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Target : public engine::Component {
public:
    static constexpr float kPulseScale = 1.5f;
    static constexpr double kPulseUpSeconds = 0.1;
    static constexpr double kPulseDownSeconds = 0.05;
    static constexpr float kMaxTiltDegrees = 10.0f;

    // Template fields.
    engine::Ref<engine::Text> curNumText;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Image> finishImg;

    void Init(DrinkType type, int num);
    void RefreshInfo(DrinkType type);
    void Anim();
    void ChangeShow();
    void DestroyThis();

    DrinkType drinkType() const { return _drinkType; }
    int curNum() const { return _curNum; }

    void OnDestroy() override;

private:
    void FirstRefreshInfo();
    void RandomRotate();

    DrinkType _drinkType = DrinkType::Udon;
    int _curNum = 0;
    bool listening_ = false;
};

}  // namespace game
