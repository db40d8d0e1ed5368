#include "engine/localization/Localize.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

void Localize::SetTerm(std::string term) {
    term_ = std::move(term);
    if (isActiveAndEnabled()) OnLocalize();
}

void Localize::OnLocalize() {
    if (term_.empty() || term_ == "none") return;
    Localization& loc = Engine::Get().localization();
    if (!loc.HasTerm(term_)) {
        log::Warn("localisation: label '{}' names the unknown term '{}'", gameObject().name(), term_);
        return;
    }
    if (auto* label = GetComponent<Text>()) label->SetText(loc.Translate(term_));
}

void Localize::OnEnable() {
    Engine::Get().localization().Register(this);
    OnLocalize();
}

void Localize::OnDisable() {
    if (Engine::Exists()) Engine::Get().localization().Unregister(this);
}

}  // namespace engine
