/*
 * Sets the label's own text from a term and points an attached Localize component at the same term
 * and values. Awake attaches that component through OpenLocalize once the base text is awake, and
 * SetLocalizationById updates both from then on.
 */
#include "game/ui/LocalizedLabel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/localization/Localize.h"
#include "game/ui/LocalizedFormat.h"

namespace game {

void LocalizedLabel::Awake() {
    engine::Text::Awake();
    OpenLocalize();
}

std::vector<std::string> LocalizedLabel::keyEnum() const { return GetItemNames(engine::Engine::Get().localization()); }

std::vector<std::string> LocalizedLabel::GetItemNames(const engine::Localization& data) { return data.termNames(); }

void LocalizedLabel::SetLocalizationById(size_t id, const std::vector<std::string>& args) {
    const std::string& key = keys.at(id);
    // Without a live component the text is still set below; it just has no Localize to renew it.
    if (localize && engine::IsValid(localize)) localize->SetFormatted(key, args);
    SetText(LocalizedFormat(key, args));
}

void LocalizedLabel::OpenLocalize() {
    // A pointer to a destroyed component counts as none, so the component is looked up or added
    // again.
    if (_useLocalize && !(localize && engine::IsValid(localize))) {
        localize = GetComponent<engine::Localize>();
        if (!localize) localize = gameObject().AddComponent<engine::Localize>();
        localize->SetSecondaryTerm("smallfont");
        localize->SetTerm("none");
    }
    // Only a component still at "none" gets the default key, so a repeated call does not reset a
    // term chosen earlier.
    if (localize && !keys.empty() && localize->term() == "none") localize->SetTerm(keys[0]);
}

void LocalizedLabel::RemoverLocalize() {
    if (auto* l = GetComponent<engine::Localize>()) engine::Destroy(l);
    // Cleared so that later calls do not use the removed component.
    localize = nullptr;
}

}  // namespace game
