/*
 * Lists the loaded languages as rows and applies the one the player picks. Show connects the close
 * button and builds one row per language; a row's callback leads to SelectLanguage, which updates
 * the rows and passes the choice to GameLanguage. The close button detaches the rows before it
 * closes the dialog.
 */
#include "game/ui/LanguageDialog.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/GameLanguage.h"
#include "game/ui/LanguageView.h"

namespace game {

void LanguageDialog::Show() {
    if (closeBtn) closeBtn->onClick().Add(CallBack(this, &LanguageDialog::OnClickCloseBtn));
    LoadLanguageList();
}

void LanguageDialog::Close() {
    if (closed()) return;
    Dialog<>::Close();
    if (closeBtn) closeBtn->onClick().Remove(CallBack(this, &LanguageDialog::OnClickCloseBtn));
}

void LanguageDialog::LoadLanguageList() {
    languageViewDic.clear();
    for (const std::string& name : engine::Engine::Get().localization().languages()) InitLanguageView(name);
}

void LanguageDialog::InitLanguageView(const std::string& language) {
    // Rows are keyed by language name, so a repeated name is refused before a second row is
    // created.
    if (languageViewDic.count(language)) {
        engine::log::Error("language list: '{}' is listed twice", language);
        return;
    }
    if (!languageView || !content) return;
    engine::GameObject* row = languageView->Instantiate(&content->transform());
    auto* view = row ? row->GetComponent<LanguageView>() : nullptr;
    if (!view) {
        engine::log::Error("language list: the row template has no LanguageView");
        // A row without the component is of no use and would otherwise stay in the list.
        if (row) engine::Destroy(row);
        return;
    }
    // The callback holds a Ref and tests it, so a row that calls after the dialog is destroyed
    // does nothing.
    view->Init(language, [self = engine::Ref<LanguageDialog>(this)](const std::string& lang) {
        if (self) self->SelectLanguage(lang);
    });
    languageViewDic.emplace(language, engine::Ref<LanguageView>(view));
}

void LanguageDialog::SelectLanguage(const std::string& language) {
    // Each live row is told the chosen name, not just the one clicked, so the rows can agree on a
    // single selection.
    for (auto& [name, view] : languageViewDic)
        if (view) view->Selected(language);
    GameLanguage::Choose(language);
}

void LanguageDialog::Clear() {
    for (auto& [name, view] : languageViewDic)
        if (view) view->UnInit();
    languageViewDic.clear();
}

void LanguageDialog::OnClickCloseBtn() {
    // The choice was kept (and saved) when it was made.
    engine::log::Info("{}", engine::Engine::Get().localization().currentLanguage());
    Clear();
    Close();
}

}  // namespace game
