#include "game/ui/LanguageDialog.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "game/data/UserDataManager.h"
#include "game/ui/AnimatedButton.h"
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
    if (languageViewDic.count(language)) {
        engine::log::Error("language list: '{}' is listed twice", language);
        return;
    }
    if (!languageView || !content) return;
    engine::GameObject* row = languageView->Instantiate(&content->transform());
    auto* view = row ? row->GetComponent<LanguageView>() : nullptr;
    if (!view) {
        engine::log::Error("language list: the row template has no LanguageView");
        if (row) engine::Destroy(row);
        return;
    }
    view->Init(language, [self = engine::Ref<LanguageDialog>(this)](const std::string& lang) {
        if (self) self->SelectLanguage(lang);
    });
    languageViewDic.emplace(language, engine::Ref<LanguageView>(view));
}

void LanguageDialog::SelectLanguage(const std::string& language) {
    for (auto& [name, view] : languageViewDic)
        if (view) view->Selected(language);
    engine::Engine::Get().localization().SetCurrentLanguage(language);
}

void LanguageDialog::Clear() {
    for (auto& [name, view] : languageViewDic)
        if (view) view->UnInit();
    languageViewDic.clear();
}

void LanguageDialog::OnClickCloseBtn() {
    const std::string& current = engine::Engine::Get().localization().currentLanguage();
    engine::log::Info("{}", current);
    UserDataManager::UserData().CurrentLanguage = current;
    Clear();
    Close();
}

}  // namespace game
