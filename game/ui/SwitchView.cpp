/*
 * Keeps one option, its btnState and the switch's pictures in step. Start subscribes the button,
 * then reads the option into btnState and draws it. A press runs the other way: UpdateSwitchBtn
 * flips btnState, writes it to the option and redraws.
 */
#include "game/ui/SwitchView.h"

#include "engine/core/Log.h"
#include "engine/localization/Localize.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameOptions.h"
#include "game/ui/AnimatedButton.h"

namespace game {

namespace {

const char* TypeName(SettingBtnType type) {
    switch (type) {
        case SettingBtnType::Music: return "Music";
        case SettingBtnType::SFX: return "SFX";
        case SettingBtnType::Vibration: return "Vibration";
    }
    // Reached only by a value outside the enum, which the switch does not stop.
    return "Unknown";
}

}  // namespace

void SwitchView::Start() {
    if (switchBtn) switchBtn->onClick().Add(CallBack(this, &SwitchView::OnClickSwitchBtn));
    // Has to be set before ChangeBtnImage, which leaves the knob where it is while this is null.
    rectTransform = switchImage ? &switchImage->rectTransform() : nullptr;
    InitBtnState();
    ChangeBtnImage();
}

void SwitchView::OnDestroy() {
    if (switchBtn) switchBtn->onClick().Remove(CallBack(this, &SwitchView::OnClickSwitchBtn));
}

void SwitchView::InitBtnState() {
    const GameOptions& options = GameOptions::Instance();
    // A type outside the three cases stays off.
    bool on = false;
    switch (settingBtnType) {
        case SettingBtnType::Music: on = options.IsMusicOn(); break;
        case SettingBtnType::SFX: on = options.IsSoundEffectsOn(); break;
        case SettingBtnType::Vibration: on = options.IsVibrateOn(); break;
    }
    btnState = on ? BtnState::ON : BtnState::OFF;
    engine::log::Info("{}  is  {}", TypeName(settingBtnType), on ? "ON" : "OFF");
}

void SwitchView::ChangeBtnImage() {
    // ON is 0 and OFF is 1, so the enum value doubles as the index into switchBgImages and
    // stateTerms; reordering the enum would swap the pictures and the terms.
    const auto state = static_cast<size_t>(btnState);
    if (switchBgImage) switchBgImage->SetSprite(switchBgImages[state]);
    if (rectTransform) {
        const float x = btnState == BtnState::ON ? kKnobOffset : -kKnobOffset;
        // Only x changes, to 45 for on and -45 for off; the height set in the template is kept.
        rectTransform->SetAnchoredPosition({x, rectTransform->anchoredPosition().y});
    }
    // An empty term leaves the label as it is, so one state may go without a text.
    if (stateLabel && !stateTerms[state].empty()) stateLabel->SetTerm(stateTerms[state]);
}

void SwitchView::UpdateSwitchBtn() {
    // Flipped from the switch's own state, not from a fresh read of the option: ON becomes OFF and
    // false is written below.
    btnState = btnState == BtnState::ON ? BtnState::OFF : BtnState::ON;
    const bool on = btnState == BtnState::ON;
    GameOptions& options = GameOptions::Instance();
    switch (settingBtnType) {
        case SettingBtnType::Music: options.SetIsMusicOn(on); break;
        case SettingBtnType::SFX: options.SetIsSoundEffectsOn(on); break;
        case SettingBtnType::Vibration: options.SetIsVibrateOn(on); break;
    }
    ChangeBtnImage();
}

}  // namespace game
