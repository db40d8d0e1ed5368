#pragma once
// The per-label localisation component: names a term (and a secondary term, which
// picks the label's font variant) and keeps the Text label on its object showing that
// term in the current language, re-applying it whenever the language changes. The term
// "none" or an empty term leaves the label alone, for labels the code fills itself. A
// term the service does not know leaves the label's text as it was and logs a warning.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Localize : public Component {
public:
    const std::string& term() const { return term_; }
    // Applies the new term at once when the component is live.
    void SetTerm(std::string term);
    const std::string& secondaryTerm() const { return secondaryTerm_; }
    void SetSecondaryTerm(std::string term) { secondaryTerm_ = std::move(term); }

    // Writes the term's text into the label (the service calls it on a language change).
    void OnLocalize();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string term_;
    std::string secondaryTerm_;
};

}  // namespace engine
