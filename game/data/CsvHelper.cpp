/*
 * Supplies the text handling beneath the templates that read records. Content is cut into numbered
 * lines, the title and each row are cut into cells, and a cell is then unescaped as a scalar or
 * split as an array before conversion. Quotes are resolved first, while splitting the row, and
 * backslashes afterwards, inside a cell. Lines and pieces are views into the caller's text, which
 * must outlive them; finished cells are copies. Faults in the table leave through Fail as
 * CsvError.
 */
#include "game/data/CsvHelper.h"

#include <algorithm>

#include "engine/platform/FileText.h"

namespace game {

std::string detail::QuoteCell(std::string_view text) {
    // The limit counts bytes: a cell of 41 bytes shows its first 40 followed by three dots.
    constexpr size_t kLongest = 40;
    if (text.size() <= kLongest) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kLongest)) + "...\"";
}

namespace csv {
namespace {

size_t CountOf(std::string_view text, char c) { return static_cast<size_t>(std::count(text.begin(), text.end(), c)); }

// Gives one piece more than there are commas, so an empty text yields one empty piece and `a,`
// yields `a` and an empty one. ReadValue relies on this to count trailing empty cells.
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

// Puts back the commas SplitAtCommas took out, which restores the original text of a cell that was
// cut at its own commas.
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
    // Below two characters, size() - 2 would wrap around to a huge length.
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
    // Running one step past the last character lets a final line without a line end be stored too.
    // Blank lines are not stored but still counted: `a`, a blank line and `b` give the numbers 1
    // and 3.
    for (size_t i = 0; i <= content.size(); ++i) {
        const bool end = i == content.size();
        if (!end && content[i] != '\n' && content[i] != '\r') continue;
        if (i > start) lines.push_back({number, content.substr(start, i - start)});
        if (end) break;
        // CR LF is one line end; without this step its LF would count as a further line.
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
    // White space goes only from the ends of the whole line, and quotes are kept, so `Id, Name`
    // gives a second name that starts with a space.
    for (std::string_view piece : SplitAtCommas(Trim(line))) names.emplace_back(piece);
    return names;
}

std::vector<std::string> ReadValue(std::string_view line) {
    std::vector<std::string> cells;
    std::vector<std::string_view> pending;
    for (std::string_view piece : SplitAtCommas(line)) {
        // Doubled quotes add two, so an odd count means the piece opens or closes a quoted cell.
        // In `"a,b",c` the pieces `"a` and `b"` are both odd: the first opens, the second closes,
        // and joining them gives the cell `a,b`.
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

// With the quote as esc this turns `""` into `"`; with the backslash it turns `\,` into `,` and
// `\\` into `\`.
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
    // SplitAtCommas would give one empty piece here, making an array of one element instead of
    // none.
    if (text.empty()) return elements;
    std::vector<std::string_view> pending;
    for (std::string_view piece : SplitAtCommas(text)) {
        // Backslashes pair up, so only an odd number leaves one to escape the comma. `a\,b,c`
        // gives `a,b` and `c`, while `a\\,b` splits in two.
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

namespace {

// Length of the UTF-8 sequence starting at `at`, or 0 when it is malformed.
size_t Utf8SequenceLength(std::string_view text, size_t at) {
    // Reading past the end gives 0, which is outside 80 ... BF, so a sequence cut off by the end
    // of the text is refused.
    const auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned lead = byte(at);
    if (lead < 0x80) return 1;
    // The second byte's range rules out overlong forms, surrogates and code points
    // beyond U+10FFFF; the later bytes are 80 ... BF.
    size_t length = 0;
    unsigned low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        // 80 ... BF are continuation bytes, C0 and C1 could only begin overlong forms, and F5 ...
        // FF would exceed U+10FFFF.
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        const unsigned b = byte(at + k);
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

std::string Hex(unsigned char c) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    return std::string("0x") + kDigits[c >> 4] + kDigits[c & 0xF];
}

}  // namespace

std::string TextFault(std::string_view line) {
    for (size_t i = 0; i < line.size();) {
        const auto c = static_cast<unsigned char>(line[i]);
        const std::string where = " at byte " + std::to_string(i + 1) + " of the line";
        if ((c < 0x20 && c != '\t') || c == 0x7F) return "not text: the control character " + Hex(c) + where;
        const size_t length = Utf8SequenceLength(line, i);
        if (length == 0) return "not UTF-8 text: the byte " + Hex(c) + where;
        // The length is at least 1 here, so the loop moves on, and it lands on the next lead byte
        // rather than inside a character.
        i += length;
    }
    return {};
}

std::string_view SkipByteOrderMark(std::string_view content) {
    if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
    return content;
}

std::vector<int> RecordLines(std::string_view content, char note) {
    std::vector<int> out;
    // The first line that is not a comment is taken as the title and gives no number: the lines
    // `Id`, `# x` and `1` give just 3.
    bool title = true;
    for (const Line& line : SplitLines(content)) {
        if (IsComment(line.text, note)) continue;
        if (!title) out.push_back(line.number);
        title = false;
    }
    return out;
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
    // A lenient ReadContent does not skip the mark, which would then stick to the first line and
    // keep its first column name from matching.
    if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.erase(0, 3);
    return content;
}

}  // namespace game
