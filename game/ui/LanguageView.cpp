/*
 * Fills one row of the language list and passes a press on it back to the list's owner. Init
 * stores the language and the callback, sets the name and the marker, then subscribes the button.
 * A press only hands the language to the callback; the marker stays as it is until Selected is
 * called with the new current language.
 */
#include "game/ui/LanguageView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/LanguageConst.h"

namespace game {

void LanguageView::Init(const std::string& lang, std::function<void(const std::string&)> onSelect) {
    language = lang;
    action = std::move(onSelect);
    const auto& dic = LanguageConst::LanguageDic();
    auto it = dic.find(language);
    if (it == dic.end()) engine::log::Error("language list: no display name for '{}'", language);
    if (languageText) languageText->SetText(it != dic.end() ? it->second : language);
    // The language the texts are in: the player's choice, or what stands for it (GameLanguage).
    Selected(engine::Engine::Get().localization().currentLanguage());
    if (selectBtn) selectBtn->onClick().Add(CallBack(this, &LanguageView::OnClickChangeBtn));
}

void LanguageView::Selected(const std::string& lang) {
    isSelected = language == lang;
    // Index 0 is the selected picture, so true has to map to 0 rather than to 1.
    if (Image) Image->SetSprite(selectImg[isSelected ? 0 : 1]);
}

void LanguageView::UnInit() {
    // This CallBack equals the one Init added, since UiEvent matches on receiver and member
    // function. It is removed while the row still exists.
    if (selectBtn) selectBtn->onClick().Remove(CallBack(this, &LanguageView::OnClickChangeBtn));
    engine::Destroy(&gameObject());
}

void LanguageView::OnClickChangeBtn() {
    // An empty std::function throws when called, so a row without a callback ignores the press.
    if (isSelected || !action) return;
    action(language);
}

}  // namespace game
