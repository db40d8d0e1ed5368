/*
 * Points a Localize component at one of the label's terms and returns the formatted text; putting
 * that text into a label is left to the caller. Init finds or adds the component, and SetText and
 * OnValidate run it themselves when they are called before Awake.
 */
#include "game/ui/LocalizedText.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/localization/Localize.h"
#include "game/ui/LocalizedFormat.h"

namespace game {

void LocalizedText::Awake() { Init(); }

void LocalizedText::Init() {
    localize = GetComponent<engine::Localize>();
    if (!localize) localize = gameObject().AddComponent<engine::Localize>();
    localize->SetSecondaryTerm("smallfont");
    keyEnum = GetItemNames(engine::Engine::Get().localization());
}

std::vector<std::string> LocalizedText::GetItemNames(const engine::Localization& data) { return data.termNames(); }

std::string LocalizedText::SetText(size_t id, const std::vector<std::string>& args) {
    // Looked up first, so an id beyond the list throws before a component is added or changed.
    const std::string& key = keys.at(id);
    if (!localize) Init();
    localize->SetFormatted(key, args);
    return LocalizedFormat(key, args);
}

void LocalizedText::OnValidate() {
    if (!localize) Init();
    localize->SetTerm(keys.empty() ? "none" : keys[0]);
}

}  // namespace game
