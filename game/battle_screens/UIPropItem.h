#pragma once
// One prop button of the battle screen's prop bar. It shows the prop locked (with the
// level that unlocks it), owned (with the count) or for sale (with its price), greys
// out while the player can afford none, and points a bobbing hand at the hammer and
// the rocket the first time they become usable. A button shows one hand at most.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/async/Task.h"
#include "game/data/PropType.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class LocalizedLabel;

enum class PropState { Lock = 0, Usable = 1, Unusable = 2 };

class UIPropItem : public engine::Component {
public:
    static constexpr const char* kHandleAddress = "Handle";

    // Set with the template.
    PropType propType = PropType::Refresh;
    engine::Ref<engine::GameObject> lockTran;
    engine::Ref<LocalizedLabel> unlockConditionText;  // "Level {0}"
    engine::Ref<engine::Image> propImg;
    engine::Ref<engine::GameObject> buyTran;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::GameObject> ownTran;
    engine::Ref<engine::Text> ownText;
    engine::Ref<engine::Image> grayImage;

    // Run time.
    PropState propState = PropState::Lock;
    // Closes the hand pointer shown over this button and sets the prop's first-time flag;
    // empty while no pointer is shown.
    std::function<void()> closeHandle;

    void Start() override { ChangeState(); }

    void ChangeState();
    void CtrlHide(int level, int ownCount, int cost);
    // An absent text leaves its label as it was.
    void SetActiveStates(const std::string* levelText, const std::string* ownCount, const std::string* costValue,
                         bool ownActive, bool lockActive, bool buyActive, bool imgActive);
    void SetGray();
    void JudgeGuide();
    // Shows the hand pointer over the button, whose closing runs `callback`; nothing when
    // a pointer is already shown or on its way.
    engine::Task<> ShowHandleTip(std::function<void()> callback);
    // Runs and forgets closeHandle: the pointer closes and the first-time flag is set.
    void CloseHandle();

private:
    int UnlockLevel() const;
    int Cost() const;

    bool handleComing_ = false;  // a pointer is being made
};

}  // namespace game
