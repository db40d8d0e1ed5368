#pragma once
// The localisation service (engine.localization()): terms loaded from a table whose
// first column is the term key and whose other columns are one language each, named by
// their header ("English", "Chinese (Simplified)"); the enabled languages in column
// order; the current language, at first the first column's. Setting the current
// language re-applies the term of every live Localize component at once. Which
// language to run in is the game's to say (it keeps the player's choice); the service
// remembers nothing between runs.
//
// Texts may hold positional parameters {0}, {1}, ... that Format fills; "{{" and "}}"
// stand for literal braces.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Localize;

// A term or a parameter that could not be resolved.
class LocalizationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Localization {
public:
    // Replaces every term with the table's (CSV text). Throws LocalizationError for a
    // table without a key column or languages, or with a key listed twice.
    void LoadTable(std::string_view csv);
    // Reads the table from a file; throws LocalizationError naming the file if it cannot.
    void LoadFile(const std::string& path);
    // The game's table: the text asset kShippedTable (assets/localization). The current
    // language stays when the table has it. Throws LocalizationError when the table is
    // missing or malformed.
    static constexpr const char* kShippedTable = "LocalizationTerms";
    void LoadShipped();

    const std::vector<std::string>& languages() const { return languages_; }
    bool HasLanguage(std::string_view language) const;
    const std::string& currentLanguage() const { return current_; }
    // Unknown languages are refused with a warning and change nothing.
    void SetCurrentLanguage(const std::string& language);

    // Every term key, in table order.
    const std::vector<std::string>& termNames() const { return keys_; }
    bool HasTerm(std::string_view key) const;
    // The term's text in the current language; throws LocalizationError when the key is
    // unknown. An empty cell falls back to the first language's text.
    std::string Translate(std::string_view key) const;
    // The term's text in `language` as the table holds it: empty for an empty cell (which
    // Translate fills with the first language's text), an unknown term or language.
    std::string TextIn(std::string_view key, std::string_view language) const;
    // Translate, then fill {0}, {1}, ... with `values`; throws LocalizationError for an
    // unknown key, a malformed parameter or one beyond the values given.
    std::string Format(std::string_view key, const std::vector<std::string>& values) const;
    static std::string FillParameters(std::string_view text, const std::vector<std::string>& values);

    // Live labels (Localize registers itself while enabled).
    void Register(Localize* label);
    void Unregister(Localize* label);

private:
    void RelocalizeAll();

    std::vector<std::string> languages_;
    std::string current_;
    std::vector<std::string> keys_;
    std::map<std::string, std::vector<std::string>, std::less<>> texts_;  // key -> one text per language
    std::vector<Localize*> labels_;
};

}  // namespace engine
