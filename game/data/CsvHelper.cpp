#include "game/data/CsvHelper.h"

#include <algorithm>

#include "engine/platform/FileText.h"

namespace game {

std::string detail::QuoteCell(std::string_view text) {
    constexpr size_t kLongest = 40;
    if (text.size() <= kLongest) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kLongest)) + "...\"";
}

namespace csv {
namespace {

size_t CountOf(std::string_view text, char c) { return static_cast<size_t>(std::count(text.begin(), text.end(), c)); }

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

std::string Join(const std::vector<std::string_view>& pieces) {
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i) out += ',';
        out.append(pieces[i]);
    }
    return out;
}

// The text between a quoted cell's opening and closing characters, unescaped.
std::string Unquote(std::string_view quoted) {
    if (quoted.size() < 2) return {};
    return DelESC(quoted.substr(1, quoted.size() - 2), '"');
}

size_t TrailingBackslashes(std::string_view piece) {
    size_t n = 0;
    while (n < piece.size() && piece[piece.size() - 1 - n] == '\\') ++n;
    return n;
}

}  // namespace

std::vector<Line> SplitLines(std::string_view content) {
    std::vector<Line> lines;
    int number = 1;
    size_t start = 0;
    for (size_t i = 0; i <= content.size(); ++i) {
        const bool end = i == content.size();
        if (!end && content[i] != '\n' && content[i] != '\r') continue;
        if (i > start) lines.push_back({number, content.substr(start, i - start)});
        if (end) break;
        if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
        ++number;
        start = i + 1;
    }
    return lines;
}

bool IsComment(std::string_view line, char note) {
    if (line.empty()) return false;
    return line[0] == note || (line[0] == '"' && line.size() > 1 && line[1] == note);
}

std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string> ReadTitle(std::string_view line) {
    std::vector<std::string> names;
    for (std::string_view piece : SplitAtCommas(Trim(line))) names.emplace_back(piece);
    return names;
}

std::vector<std::string> ReadValue(std::string_view line) {
    std::vector<std::string> cells;
    std::vector<std::string_view> pending;
    for (std::string_view piece : SplitAtCommas(line)) {
        const bool odd = CountOf(piece, '"') % 2 == 1;
        if (pending.empty()) {
            if (piece.empty() || piece.front() != '"') cells.emplace_back(piece);
            else if (!odd) cells.push_back(Unquote(piece));
            else pending.push_back(piece);
        } else {
            pending.push_back(piece);
            if (odd) {
                cells.push_back(Unquote(Join(pending)));
                pending.clear();
            }
        }
    }
    return cells;  // an unclosed quoted cell is dropped
}

std::string DelESC(std::string_view text, char esc) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != esc) {
            out += text[i];
        } else if (i + 1 < text.size()) {
            out += text[++i];  // the escaped character, taken literally
        }
        // an escape character at the very end escapes nothing and goes
    }
    return out;
}

std::vector<std::string> SpiltArray(std::string_view text) {
    std::vector<std::string> elements;
    if (text.empty()) return elements;
    std::vector<std::string_view> pending;
    for (std::string_view piece : SplitAtCommas(text)) {
        if (TrailingBackslashes(piece) % 2 == 1) {
            pending.push_back(piece.substr(0, piece.size() - 1));  // `a\,b`: the comma belongs to the element
        } else if (pending.empty()) {
            elements.emplace_back(piece);
        } else {
            pending.push_back(piece);
            elements.push_back(Join(pending));
            pending.clear();
        }
    }
    return elements;  // an element still open at the end is dropped
}

void Fail(std::string_view table, int line, const std::string& reason) {
    std::string message(table);
    if (line > 0) message += ": line " + std::to_string(line);
    throw CsvError(message + ": " + reason);
}

}  // namespace csv

std::string CsvHelper::LoadFile(const std::filesystem::path& path) {
    engine::FileText file = engine::ReadFileText(path, kMaxFileBytes);
    if (file.status == engine::FileText::Status::Missing) csv::Fail(path.string(), 0, "cannot be read");
    if (!file.ok()) csv::Fail(path.string(), 0, file.problem);
    std::string content = std::move(file.text);
    if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.erase(0, 3);
    return content;
}

}  // namespace game
