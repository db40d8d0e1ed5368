#pragma once
// The per-label localisation component: names a term (and a secondary term, which
// picks the label's font variant) and keeps the Text label on its object showing that
// term in the current language, re-applying it whenever the language changes. The term
// "none" or an empty term leaves the label alone, for labels the code fills itself. A
// term the service does not know leaves the label's text as it was and logs a warning;
// before the service has any terms at all, the label simply waits for them.
// A label the code formats with values keeps them as parameters, so a language switch
// (or the label being shown again) writes the new language's text with the same values
// instead of the bare term.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Localize : public Component {
public:
    const std::string& term() const { return term_; }
    // Applies the new term at once when the component is live.
    void SetTerm(std::string term);
    const std::string& secondaryTerm() const { return secondaryTerm_; }
    void SetSecondaryTerm(std::string term) { secondaryTerm_ = std::move(term); }
    // The values for the term's {0}, {1}, ... (none by default).
    const std::vector<std::string>& parameters() const { return parameters_; }
    // Sets term and values together without re-applying (the caller writes the text).
    void SetFormatted(std::string term, std::vector<std::string> values);

    // Writes the term's text into the label (the service calls it on a language change).
    void OnLocalize();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string term_;
    std::string secondaryTerm_;
    std::vector<std::string> parameters_;
};

}  // namespace engine
