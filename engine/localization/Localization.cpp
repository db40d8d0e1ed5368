/*
 * Parses a CSV table into languages, keys and one text per language for each key, and answers
 * lookups from them. LoadFile and LoadShipped only fetch the text and pass it to LoadTable, which
 * replaces the whole table or, on a malformed one, throws. A new table or a change of language
 * runs RelocalizeAll, which calls back into the registered labels; they in turn use Translate and
 * FillParameters. Cell positions in texts_ follow the order of languages_, so the two must change
 * together.
 */
#include "engine/localization/Localization.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/localization/Localize.h"

namespace engine {

namespace {

// RFC 4180 records: commas, quoted fields with doubled quotes, line breaks in quotes.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first header cell.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    // `any` tells a blank line from a row with empty cells: "a," yields two cells, a blank line
    // yields no row.
    bool quoted = false, any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote, and the extra ++i skips its
            // twin; a single one ends the quoted part.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field.push_back('"'), ++i;
            else if (c == '"') quoted = false;
            else field.push_back(c);
            continue;
        }
        if (c == '"') quoted = any = true;
        else if (c == ',') row.push_back(std::move(field)), field.clear(), any = true;
        else if (c == '\r') continue;
        else if (c == '\n') {
            if (any || !field.empty()) row.push_back(std::move(field));
            if (!row.empty()) rows.push_back(std::move(row));
            row.clear(), field.clear(), any = false;
        } else field.push_back(c), any = true;
    }
    // The last row may lack a line break, so what is still pending is flushed here.
    if (any || !field.empty()) row.push_back(std::move(field));
    if (!row.empty()) rows.push_back(std::move(row));
    return rows;
}

}  // namespace

void Localization::LoadTable(std::string_view csv) {
    const auto rows = ParseCsv(csv);
    if (rows.empty() || rows[0].size() < 2) throw LocalizationError("localisation table has no language columns");
    std::vector<std::string> languages(rows[0].begin() + 1, rows[0].end());
    std::vector<std::string> keys;
    std::map<std::string, std::vector<std::string>, std::less<>> texts;
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.empty() || row[0].empty()) continue;
        std::vector<std::string> cells(languages.size());
        // Short rows are padded with empty cells and surplus cells dropped: with two languages,
        // the row "k,Hi" stores "Hi" and "". Each term thus has exactly one cell per language,
        // which Translate relies on when it indexes.
        for (size_t k = 0; k < languages.size() && k + 1 < row.size(); ++k) cells[k] = row[k + 1];
        if (!texts.emplace(row[0], std::move(cells)).second)
            throw LocalizationError("localisation table lists the term '" + row[0] + "' twice");
        keys.push_back(row[0]);
    }
    // The members are replaced only after the whole table has passed, so a throw above leaves the
    // previous terms in place.
    languages_ = std::move(languages);
    keys_ = std::move(keys);
    texts_ = std::move(texts);
    // Covers the first load, when no language is set yet, as well as a new table that lacks the
    // current one. It has to precede RelocalizeAll, whose labels translate into current_.
    if (!HasLanguage(current_)) current_ = languages_.front();
    RelocalizeAll();
}

void Localization::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LocalizationError("cannot read the localisation table " + path);
    std::stringstream ss;
    ss << in.rdbuf();
    LoadTable(ss.str());
}

void Localization::LoadShipped() {
    auto text = Engine::Get().assets().Load<TextAsset>(kShippedTable);
    if (!text) throw LocalizationError(std::string("the localisation table '") + kShippedTable + "' is missing from the assets");
    try {
        LoadTable(text->text());
    } catch (const LocalizationError& e) {
        // Rethrown with the asset's file in front, since LoadTable sees only text and cannot say
        // where it came from.
        throw LocalizationError(text->file().string() + ": " + e.what());
    }
}

bool Localization::HasLanguage(std::string_view language) const {
    return std::find(languages_.begin(), languages_.end(), language) != languages_.end();
}

void Localization::SetCurrentLanguage(const std::string& language) {
    if (!HasLanguage(language)) {
        log::Warn("localisation: no language '{}'", language);
        return;
    }
    if (language == current_) return;
    current_ = language;
    RelocalizeAll();
}

bool Localization::HasTerm(std::string_view key) const { return texts_.find(key) != texts_.end(); }

std::string Localization::Translate(std::string_view key) const {
    auto it = texts_.find(key);
    if (it == texts_.end()) throw LocalizationError("no term '" + std::string(key) + "'");
    // The search succeeds whenever a term exists: LoadTable and SetCurrentLanguage keep current_
    // among languages_.
    const auto lang = std::find(languages_.begin(), languages_.end(), current_) - languages_.begin();
    const std::string& text = it->second[static_cast<size_t>(lang)];
    return text.empty() ? it->second.front() : text;
}

std::string Localization::TextIn(std::string_view key, std::string_view language) const {
    const auto it = texts_.find(key);
    const auto lang = std::find(languages_.begin(), languages_.end(), language);
    if (it == texts_.end() || lang == languages_.end()) return {};
    return it->second[static_cast<size_t>(lang - languages_.begin())];
}

// Copies the text in one pass, so braces inside an inserted value are not expanded again. "{0} of
// {1}" with "3" and "10" gives "3 of 10", "{{0}}" gives "{0}", and a lone closing brace is copied
// as it is.
std::string Localization::FillParameters(std::string_view text, const std::vector<std::string>& values) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' && i + 1 < text.size() && text[i + 1] == '{') {
            out.push_back('{'), ++i;
        } else if (c == '}' && i + 1 < text.size() && text[i + 1] == '}') {
            out.push_back('}'), ++i;
        } else if (c == '{') {
            const size_t close = text.find('}', i);
            const std::string_view name = close == std::string_view::npos ? text.substr(i + 1) : text.substr(i + 1, close - i - 1);
            // Only decimal digits may stand between the braces, so "{}", "{a}" and an unclosed
            // "{0" all throw.
            if (close == std::string_view::npos || name.empty() || !std::all_of(name.begin(), name.end(), [](char d) { return d >= '0' && d <= '9'; }))
                throw LocalizationError("malformed parameter in '" + std::string(text) + "'");
            const size_t index = std::stoul(std::string(name));
            if (index >= values.size())
                throw LocalizationError("parameter {" + std::string(name) + "} has no value (" + std::to_string(values.size()) + " given)");
            out += values[index];
            i = close;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string Localization::Format(std::string_view key, const std::vector<std::string>& values) const {
    return FillParameters(Translate(key), values);
}

void Localization::Register(Localize* label) {
    // Registering twice keeps one entry, so a label is re-applied once per change.
    if (std::find(labels_.begin(), labels_.end(), label) == labels_.end()) labels_.push_back(label);
}

void Localization::Unregister(Localize* label) { std::erase(labels_, label); }

void Localization::RelocalizeAll() {
    // A label's re-application may enable or destroy other labels: walk a snapshot.
    const std::vector<Localize*> snapshot = labels_;
    // Looking the pointer up in the live list before using it skips labels that were unregistered
    // earlier in this walk.
    for (Localize* l : snapshot)
        if (std::find(labels_.begin(), labels_.end(), l) != labels_.end()) l->OnLocalize();
}

}  // namespace engine
