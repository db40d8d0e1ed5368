/*
 * Turns UTF-8 text into positioned lines and glyphs for a box. Build decodes the text, splits it
 * at newlines, measures the characters and hands each paragraph to Wrap, which appends its lines
 * to a shared list. Build then decides how many lines to show, aligns the block and each line, and
 * records glyph positions on the baseline, with y growing downward.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"

namespace engine::text {

// A line may break on either side of these characters, as scripts such as Chinese put no spaces
// between words.
bool IsCjkBreakable(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// The two members run in parallel, one advance per character, so a change to one must be made to
// the other.
struct RawLine {
    std::u32string text;
    std::vector<float> advances;
};

float TrimmedWidth(const RawLine& line) {
    size_t n = line.text.size();
    while (n > 0 && IsSpace(line.text[n - 1])) --n;
    float w = 0;
    for (size_t i = 0; i < n; ++i) w += line.advances[i];
    return w;
}

bool CanBreakBetween(char32_t prev, char32_t next) {
    return IsSpace(prev) || IsCjkBreakable(prev) || IsCjkBreakable(next);
}

// Greedy wrapping of one paragraph (no '\n' inside).
void Wrap(const std::u32string& para, const std::vector<float>& adv, float maxWidth, std::vector<RawLine>& out) {
    RawLine line;
    float width = 0;       // of `line`, trailing spaces included
    size_t lastBreak = 0;  // the line may be cut before this index; 0 = nowhere yet
    for (size_t i = 0; i < para.size(); ++i) {
        const char32_t c = para[i];
        const float a = adv[i];
        // Spaces never push a line over: they stay at its end and are not measured there.
        if (!IsSpace(c) && maxWidth > 0 && !line.text.empty() && width + a > maxWidth) {
            size_t cut = line.text.size();  // a word wider than the box is split here
            // With advances of 10 and a limit of 45, "aa bb" overflows at the second b. It cannot
            // part from the first b, so the cut goes back to index 3, leaving "aa" and a tail "b"
            // that the second b then joins.
            if (!CanBreakBetween(line.text.back(), c) && lastBreak > 0) cut = lastBreak;
            RawLine next;
            next.text.assign(line.text.begin() + static_cast<long>(cut), line.text.end());
            next.advances.assign(line.advances.begin() + static_cast<long>(cut), line.advances.end());
            line.text.resize(cut);
            line.advances.resize(cut);
            while (!line.text.empty() && IsSpace(line.text.back())) {
                line.text.pop_back();
                line.advances.pop_back();
            }
            out.push_back(std::move(line));
            size_t skip = 0;  // spaces at the break belong to neither line
            while (skip < next.text.size() && IsSpace(next.text[skip])) ++skip;
            next.text.erase(0, skip);
            next.advances.erase(next.advances.begin(), next.advances.begin() + static_cast<long>(skip));
            line = std::move(next);
            // The tail is a new line with its own indices, so its width and last break are worked
            // out again. Index 0 is left out, as a cut there would leave nothing on the line.
            width = 0;
            for (float w : line.advances) width += w;
            lastBreak = 0;
            for (size_t k = 1; k < line.text.size(); ++k)
                if (CanBreakBetween(line.text[k - 1], line.text[k])) lastBreak = k;
        }
        if (!line.text.empty() && CanBreakBetween(line.text.back(), c)) lastBreak = line.text.size();
        line.text.push_back(c);
        line.advances.push_back(a);
        width += a;
    }
    // Pushed even when empty, so blank lines in the text keep their height.
    out.push_back(std::move(line));
}

}  // namespace

TextLayout TextLayout::Build(std::string_view utf8, const TextStyle& style, glm::vec2 box, FontLibrary& fonts) {
    TextLayout layout;
    const std::u32string text = DecodeUtf8(utf8);
    const int size = std::max(1, style.fontSize);
    const FontMetrics m = fonts.Metrics(size);
    layout.lineHeight_ = m.lineSkip * style.lineSpacing;
    const float maxWidth = style.wrap ? box.x : 0.0f;

    std::vector<RawLine> raw;
    size_t start = 0;
    while (true) {
        size_t end = text.find(U'\n', start);
        std::u32string para = text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
        // Drops the carriage return of a \r\n ending so it is neither measured nor placed.
        if (!para.empty() && para.back() == U'\r') para.pop_back();
        std::vector<float> adv;
        adv.reserve(para.size());
        // A tab is four spaces wide wherever it falls, not aligned to stops.
        for (char32_t c : para) adv.push_back(c == U'\t' ? fonts.Advance(U' ', size) * 4 : fonts.Advance(c, size));
        Wrap(para, adv, maxWidth, raw);
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
    // The loop makes one empty line even from empty text; clearing it gives a count and height of
    // 0.
    if (text.empty()) raw.clear();
    layout.lineCount_ = static_cast<int>(raw.size());

    size_t shown = raw.size();
    if (style.truncate && box.y > 0 && layout.lineHeight_ > 0) {
        // The first line always shows, as a label too small for one line still says something.
        const float fit = (box.y - (m.ascent + m.descent)) / layout.lineHeight_ + 1.0f;
        // With ascent + descent 20, line height 24 and box height 50, fit is 30 / 24 + 1 = 2.25,
        // so 2 lines show. The small addition keeps rounding from dropping a line that fits
        // exactly.
        shown = std::min(shown, static_cast<size_t>(std::max(1.0f, fit + 1e-4f)));
    }

    float widest = 0;
    for (const RawLine& r : raw) widest = std::max(widest, TrimmedWidth(r));
    // The last line needs just ascent + descent. This height covers the shown lines and drives
    // alignment, while measured_ covers the cut ones too.
    const float blockHeight = raw.empty() ? 0.0f : (static_cast<float>(shown) - 1.0f) * layout.lineHeight_ + m.ascent + m.descent;
    layout.measured_ = {widest, raw.empty() ? 0.0f : (static_cast<float>(raw.size()) - 1.0f) * layout.lineHeight_ + m.ascent + m.descent};

    float top = 0;
    if (style.vertical == VerticalAlign::Middle) top = (box.y - blockHeight) * 0.5f;
    else if (style.vertical == VerticalAlign::Bottom) top = box.y - blockHeight;
    const float areaWidth = box.x > 0 ? box.x : widest;

    for (size_t i = 0; i < shown; ++i) {
        const RawLine& r = raw[i];
        TextLine line{r.text, TrimmedWidth(r), top + m.ascent + static_cast<float>(i) * layout.lineHeight_};
        float x = 0;
        if (style.horizontal == HorizontalAlign::Center) x = (areaWidth - line.width) * 0.5f;
        else if (style.horizontal == HorizontalAlign::Right) x = areaWidth - line.width;
        // Trailing spaces still get glyphs but are not in line.width, so they do not shift centred
        // or right-aligned text.
        for (size_t k = 0; k < r.text.size(); ++k) {
            layout.glyphs_.push_back({r.text[k], {x, line.baseline}, r.advances[k]});
            x += r.advances[k];
        }
        layout.lines_.push_back(std::move(line));
    }
    return layout;
}

}  // namespace engine::text
