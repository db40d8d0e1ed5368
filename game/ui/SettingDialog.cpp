/*
 * Subscribes the pop-up's buttons in Show and drops the same subscriptions in Close. The two have
 * to stay paired: each Add is undone by a Remove built from the same receiver and member function,
 * so a new button needs a line in both. Buttons left unset in the template are skipped.
 */
#include "game/ui/SettingDialog.h"

#include "engine/core/Log.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/DialogUtil.h"
#include "game/ui/LanguageDialog.h"

namespace game {

void SettingDialog::Show() {
    if (closeBtn) closeBtn->onClick().Add(CallBack(this, &SettingDialog::OnClickCloseBtn));
    if (privacyBtn) privacyBtn->onClick().Add(CallBack(this, &SettingDialog::OnClickPrivacyBtn));
    if (languageBtn) languageBtn->onClick().Add(CallBack(this, &SettingDialog::OnClickLanguageBtn));
}

void SettingDialog::Close() {
    // A repeated call ends here, before the base close and the removals could run a second time.
    if (closed()) return;
    Dialog<>::Close();
    if (closeBtn) closeBtn->onClick().Remove(CallBack(this, &SettingDialog::OnClickCloseBtn));
    if (privacyBtn) privacyBtn->onClick().Remove(CallBack(this, &SettingDialog::OnClickPrivacyBtn));
    if (languageBtn) languageBtn->onClick().Remove(CallBack(this, &SettingDialog::OnClickLanguageBtn));
}

void SettingDialog::OnClickPrivacyBtn() { engine::log::Info("跳转隐私协议"); }

void SettingDialog::OnClickLanguageBtn() { DialogUtil::ShowDialog<LanguageDialog>(DialogShowOption::kStack); }

}  // namespace game
