#include "engine/localization/Localize.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

void Localize::SetTerm(std::string term) {
    term_ = std::move(term);
    parameters_.clear();
    if (isActiveAndEnabled()) OnLocalize();
}

void Localize::SetFormatted(std::string term, std::vector<std::string> values) {
    term_ = std::move(term);
    parameters_ = std::move(values);
}

void Localize::OnLocalize() {
    if (term_.empty() || term_ == "none") return;
    Localization& loc = Engine::Get().localization();
    if (!loc.HasTerm(term_)) {
        // Before any table is loaded a label waits quietly: loading one re-applies it.
        if (!loc.termNames().empty())
            log::Warn("localisation: label '{}' names the unknown term '{}'", gameObject().name(), term_);
        return;
    }
    auto* label = GetComponent<Text>();
    if (!label) return;
    try {
        label->SetText(Localization::FillParameters(loc.Translate(term_), parameters_));
    } catch (const LocalizationError& e) {
        // A term with parameters that the code has not filled yet stays as it is, quietly.
        if (parameters_.empty()) return;
        log::Warn("localisation: label '{}': {}", gameObject().name(), e.what());
    }
}

void Localize::OnEnable() {
    Engine::Get().localization().Register(this);
    OnLocalize();
}

void Localize::OnDisable() {
    if (Engine::Exists()) Engine::Get().localization().Unregister(this);
}

}  // namespace engine
