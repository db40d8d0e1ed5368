#pragma once
// The settings pop-up over the start page: three switches (music, sound effects,
// vibration, each a SwitchView of its own), the privacy button and the language button,
// which opens the language list in place of this pop-up until the list closes.
#include "engine/core/Ref.h"
#include "game/ui/Dialog.h"

namespace game {

class AnimatedButton;

class SettingDialog : public Dialog<> {
public:
    // Set with the template.
    engine::Ref<AnimatedButton> closeBtn;
    engine::Ref<AnimatedButton> privacyBtn;
    engine::Ref<AnimatedButton> languageBtn;

    void Show() override;
    void Close() override;

    void OnClickCloseBtn() { Close(); }
    // No privacy page is defined yet: the press is only logged.
    void OnClickPrivacyBtn();
    void OnClickLanguageBtn();
};

}  // namespace game
