#pragma once
// Lays a UTF-8 string out in a box: explicit line breaks, greedy word wrapping (at
// spaces, and between any two CJK characters, which have no spaces), long words split
// where they must be, horizontal and vertical alignment, and the measured size and
// line count. The same layout serves headless measurement and the renderer, so the
// number of lines a test sees is the number the window shows.
//
// Coordinates are box pixels with the origin at the box's top-left corner and y down
// (the order lines are read in); a glyph's pen sits at (x, baseline).
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine::text {

class FontLibrary;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    int fontSize = 36;
    bool wrap = true;           // false: lines run past the box's width
    bool truncate = false;      // true: lines that do not fit the box's height are dropped
    float lineSpacing = 1.0f;   // multiplies the font's line skip
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
};

struct PlacedGlyph {
    char32_t codepoint;
    glm::vec2 pen;  // x, baseline
    float advance;
};

struct TextLine {
    std::u32string text;
    float width = 0;     // without trailing spaces
    float baseline = 0;  // from the box's top
};

class TextLayout {
public:
    // `box` is the area's size; a width <= 0 means unbounded (no wrapping).
    static TextLayout Build(std::string_view utf8, const TextStyle& style, glm::vec2 box, FontLibrary& fonts);

    const std::vector<TextLine>& lines() const { return lines_; }
    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    // Lines the text breaks into (before any truncation).
    int lineCount() const { return lineCount_; }
    int visibleLineCount() const { return static_cast<int>(lines_.size()); }
    // Width of the widest line and height of all lines (the preferred size).
    glm::vec2 measuredSize() const { return measured_; }
    float lineHeight() const { return lineHeight_; }

private:
    std::vector<TextLine> lines_;
    std::vector<PlacedGlyph> glyphs_;
    int lineCount_ = 0;
    glm::vec2 measured_{0.0f};
    float lineHeight_ = 0;
};

// True for characters that may be broken before or after without a space (CJK
// ideographs, kana, hangul, full-width forms and CJK punctuation).
bool IsCjkBreakable(char32_t c);

}  // namespace engine::text
