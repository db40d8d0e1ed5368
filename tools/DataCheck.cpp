/*
 * Reads the game's tables and its localisation and gathers everything wrong with them as lines of
 * text, going on after a problem wherever the rest can still be checked. The table checks come
 * first: level count, catalogues, then both tables of each level, with the animal kinds found on
 * the way passed on to the level checks. The localisation checks follow in stages, from plain text
 * through parsing and terms to fonts, and a table that cannot be read or parsed stops them early.
 * Both parts append to one shared list, whose order is the order of the output.
 */
#include "tools/DataCheck.h"

#include <charconv>
#include <optional>
#include <set>
#include <string_view>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"
#include "game/data/DrinkType.h"
#include "game/data/CatalogueCheck.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameDefine.h"
#include "game/data/LevelCheck.h"
#include "game/ui/LanguageConst.h"
#include "game/ui/LocTerms.h"

namespace {

using Problems = std::vector<std::string>;
using game::ConfigManager;

// The size the characters are looked up at; a font either has a glyph or not.
constexpr int kFontSize = 32;

void Add(const game::TableFindings& findings, Problems& out) {
    for (const game::TableFinding& finding : findings) out.push_back(finding.Line());
}

// What `read` gives, or nothing with its ConfigError's line among the problems.
template <class Read>
auto Attempt(Read read, Problems& out) -> std::optional<decltype(read())> {
    // Only a ConfigError becomes a problem line; other exceptions pass through. The caller gets an
    // empty optional and carries on, so one broken table does not hide the problems of the others.
    try {
        return read();
    } catch (const game::ConfigError& e) {
        out.push_back(e.what());
        return std::nullopt;
    }
}

// N of an address "<prefix>N", N written as the game writes level numbers.
std::optional<int> LevelNumber(std::string_view address, std::string_view prefix) {
    if (!address.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = address.substr(prefix.size());
    int n = 0;
    // The number must use up all the digits and must not start with 0. After the prefix, "12"
    // gives 12, while "012", "12b", nothing at all or a number too large for int give no level.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (digits.empty() || digits.front() == '0' || ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return n;
}

// The level count, the catalogues, and both tables of every level.
class TablesCheck {
public:
    TablesCheck(engine::Engine& engine, Problems& out) : engine_(engine), out_(out) {}

    void Run() {
        const std::optional<int> count = Attempt([] { return ConfigManager::ReadLevelCount(); }, out_);
        // The kinds of the enum stand in when the animal table cannot be read, so the levels can
        // still be checked; a readable table replaces them with its own.
        std::set<int> kinds;
        for (const auto& [kind, name] : game::EnumNames<game::DrinkType>::entries) kinds.insert(static_cast<int>(kind));
        if (auto animals = Attempt(
                [] {
                    return ConfigManager::ReadTable<game::AnimalConfigData>(game::GameDefine::AnimalConfigDataFileName);
                },
                out_)) {
            Add(game::CatalogueCheck::Animals(*animals), out_);
            kinds = ConfigManager::KindsOf(animals->records);
        }
        if (auto props = Attempt(
                [] { return ConfigManager::ReadTable<game::PropConfigData>(game::GameDefine::PropConfigDataFileName); },
                out_))
            Add(game::CatalogueCheck::Props(*props), out_);

        // Without a count, every level a table is shipped for.
        std::vector<std::pair<std::string, int>> levelTables;
        int last = count.value_or(0);
        for (const std::string& address : engine_.assets().TextAddresses()) {
            std::optional<int> n = LevelNumber(address, game::GameDefine::LevelConfigDataFileNameBase);
            if (!n) n = LevelNumber(address, game::GameDefine::StuffNameBase);
            if (!n) continue;
            levelTables.emplace_back(address, *n);
            // Without a count the highest number found becomes the last level: with tables for 1
            // and 3, levels 1 to 3 are all read. The warning about surplus levels below then
            // cannot arise, as no number exceeds last.
            if (!count) last = std::max(last, *n);
        }
        for (int n = 1; n <= last; ++n) Level(n, kinds);
        for (const auto& [address, n] : levelTables)
            if (n > last)
                if (auto table = Attempt([&] { return ConfigManager::ReadTableText(address); }, out_))
                    out_.push_back(table->file + ": warning: level " + std::to_string(n) + " is beyond the " +
                                   std::to_string(last) + " levels of LevelCount, so the game never loads it");
    }

private:
    void Level(int n, const std::set<int>& kinds) {
        const std::string number = std::to_string(n);
        // Both tables are read before either result is tested, so a broken level table does not
        // hide a broken layout. The joint check needs both and is skipped when one is missing.
        auto level = Attempt(
            [&] {
                return ConfigManager::ReadTable<game::LevelConfigData>(game::GameDefine::LevelConfigDataFileNameBase +
                                                                       number);
            },
            out_);
        auto layout = Attempt(
            [&] { return ConfigManager::ReadTable<game::StuffConfigData>(game::GameDefine::StuffNameBase + number); },
            out_);
        if (level && layout) Add(game::LevelCheck::Check(*level, *layout, kinds), out_);
    }

    engine::Engine& engine_;
    Problems& out_;
};

// The localisation table: its languages, the terms the game uses, and the fonts.
class TermsCheck {
public:
    explicit TermsCheck(Problems& out) : out_(out) {}

    void Run() {
        const auto table =
            Attempt([] { return ConfigManager::ReadTableText(engine::Localization::kShippedTable); }, out_);
        if (!table) return;
        file_ = table->file;
        text_ = table->text;
        // A table with faulty text is not parsed at all, since Text() has already listed the lines
        // at fault.
        if (!Text()) return;
        try {
            terms_.LoadTable(text_);
        } catch (const engine::LocalizationError& e) {
            out_.push_back(file_ + ": " + e.what());
            return;
        }
        const auto& shownNames = game::LanguageConst::LanguageDic();
        for (const std::string& language : terms_.languages())
            if (!shownNames.contains(language))
                out_.push_back(file_ + ": line 1: column " + language +
                               ": the language list has no name to show for it");
        for (std::string_view key : game::LocTerms::All) {
            if (!terms_.HasTerm(key)) {
                // A missing term gives one line and moves on, instead of one more for each
                // language.
                out_.push_back(file_ + ": no term " + std::string(key) + ", which the game shows");
                continue;
            }
            for (const std::string& language : terms_.languages())
                if (terms_.TextIn(key, language).empty())
                    out_.push_back(At(key, language) + "no text for " + std::string(key));
        }
        Fonts();
    }

private:
    // Every line is UTF-8 text, as the tables' lines must be.
    bool Text() {
        int number = 1;
        bool text = true;
        // The end is included so that the last line is checked even when it is empty. For "a\nb"
        // the lines start at 0 and 2, and the next start, 4, is past the size of 3 and ends the
        // loop.
        for (size_t start = 0; start <= text_.size(); ++number) {
            const size_t end = std::min(text_.find('\n', start), text_.size());
            std::string_view line(text_.data() + start, end - start);
            if (line.ends_with('\r')) line.remove_suffix(1);
            if (const std::string fault = game::csv::TextFault(line); !fault.empty()) {
                out_.push_back(file_ + ": line " + std::to_string(number) + ": " + fault);
                // The loop goes on after a fault, so one run lists all the faulty lines.
                text = false;
            }
            start = end + 1;
        }
        return text;
    }

    void Fonts() {
        engine::text::FontLibrary& fonts = engine::text::FontLibrary::Get();
        // With no font at all each text would fail, so one line naming the wanted families
        // replaces them.
        if (!fonts.available()) {
            std::string families;
            for (const auto& face : fonts.chain()) families += (families.empty() ? "" : ", ") + face.family;
            out_.push_back("fonts: none of the game's fonts is installed (" + families + "), so no text can be drawn");
            return;
        }
        // All terms of the table are tried, not only those the game is known to show.
        for (const std::string& key : terms_.termNames())
            for (const std::string& language : terms_.languages())
                if (const std::string missing = Undrawable(fonts, terms_.TextIn(key, language)); !missing.empty())
                    out_.push_back(At(key, language) + "the game's fonts cannot draw " + missing + " of " + key);
        // These names come from the code and not from the table, so the message has no line or
        // column.
        for (const auto& [language, shown] : game::LanguageConst::LanguageDic())
            if (const std::string missing = Undrawable(fonts, shown); !missing.empty())
                out_.push_back("the language list: the game's fonts cannot draw " + missing + " of \"" + shown + "\"");
    }

    // The characters of `text` no font of the chain has, as "'x' (U+0078)" each.
    static std::string Undrawable(engine::text::FontLibrary& fonts, const std::string& text) {
        std::string out;
        std::set<char32_t> seen;
        for (char32_t c : engine::text::DecodeUtf8(text)) {
            // Control characters such as a line break need no glyph. The set is filled before the
            // fonts are asked, so a repeated character is looked up and reported once; a negative
            // answer means that no font has it.
            if (c < 0x20 || !seen.insert(c).second || fonts.FontFor(c, kFontSize) >= 0) continue;
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            out += std::string(out.empty() ? "" : ", ") + "'" + engine::text::EncodeUtf8(std::u32string(1, c)) + "' (" +
                   code + ")";
        }
        return out;
    }

    // "<file>: line <n>: column <language>: " for the term's row.
    std::string At(std::string_view key, const std::string& language) const {
        // The comma keeps a key from matching a longer one: "Play," matches the row "Play,..." but
        // not "PlayAgain,...". Only line starts are compared, so the same words inside a text do
        // not count.
        const std::string start = std::string(key) + ",";
        int number = 1;
        for (size_t at = 0; at < text_.size(); ++number) {
            if (std::string_view(text_).substr(at).starts_with(start)) break;
            const size_t next = text_.find('\n', at);
            // Without a further line break the search jumps to the end, which stops the loop.
            at = next == std::string::npos ? text_.size() : next + 1;
        }
        return file_ + ": line " + std::to_string(number) + ": column " + language + ": ";
    }

    Problems& out_;
    std::string file_;
    std::string text_;
    engine::Localization terms_;
};

}  // namespace

// An empty list means that no problem was found.
std::vector<std::string> DataCheck::Run(engine::Engine& engine) {
    Problems out;
    TablesCheck(engine, out).Run();
    TermsCheck(out).Run();
    return out;
}
