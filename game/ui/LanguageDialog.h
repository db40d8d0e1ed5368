#pragma once
// The language list: one row per language the localisation service offers, in its
// order. Choosing a row switches every localised text at once and keeps the choice in
// the user data, saved at once (GameLanguage::Choose); closing the list removes the
// rows, so the next opening builds them anew.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/Dialog.h"

namespace engine {
class ObjectTemplate;
class GameObject;
}  // namespace engine

namespace game {

class AnimatedButton;
class LanguageView;

class LanguageDialog : public Dialog<> {
public:
    // Set with the template.
    engine::Ref<AnimatedButton> closeBtn;
    engine::Ref<engine::GameObject> content;  // parent of the rows
    std::shared_ptr<const engine::ObjectTemplate> languageView;  // the row

    // Run time.
    std::map<std::string, engine::Ref<LanguageView>> languageViewDic;

    void Show() override;
    void Close() override;

    void LoadLanguageList();
    // A language listed twice gets one row (the repeat is logged).
    void InitLanguageView(const std::string& language);
    void SelectLanguage(const std::string& language);
    void Clear();
    void OnClickCloseBtn();
};

}  // namespace game
