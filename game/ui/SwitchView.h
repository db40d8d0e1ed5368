#pragma once
// One on/off switch of the settings pop-up, bound to an option of GameOptions: a track
// picture per state and a knob that sits right when on and left when off. The state is
// read from the options when the switch starts, so it follows changes made elsewhere.
// An optional state label shows one term when on and another when off.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Localize;
class RectTransform;
class Sprite;
}  // namespace engine

namespace game {

class AnimatedButton;

enum class SettingBtnType { Music = 1, SFX = 2, Vibration = 3 };
enum class BtnState { ON = 0, OFF = 1 };

class SwitchView : public engine::Component {
public:
    static constexpr float kKnobOffset = 45.0f;

    // Set with the template.
    SettingBtnType settingBtnType = SettingBtnType::Music;
    std::array<std::shared_ptr<const engine::Sprite>, 2> switchBgImages;  // [ON], [OFF]
    engine::Ref<engine::Image> switchImage;    // the knob
    engine::Ref<engine::Image> switchBgImage;  // the track
    engine::Ref<AnimatedButton> switchBtn;
    engine::Ref<engine::Localize> stateLabel;  // optional
    std::array<std::string, 2> stateTerms;     // [ON], [OFF] terms of stateLabel

    // Run time.
    BtnState btnState = BtnState::OFF;
    engine::RectTransform* rectTransform = nullptr;

    void InitBtnState();
    void ChangeBtnImage();
    void OnClickSwitchBtn() { UpdateSwitchBtn(); }
    void UpdateSwitchBtn();

    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
