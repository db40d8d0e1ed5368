/*
 * Holds a label's text and style and builds its layout lazily. Setters drop the cached layout, and
 * the next layout() call builds it again for the current rectangle.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/text/FontLibrary.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}
void Text::SetFontSize(int size) {
    fontSize_ = std::max(1, size);
    Invalidate();
}
void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    Invalidate();
}
void Text::SetHorizontalOverflow(HorizontalOverflow o) {
    hOverflow_ = o;
    Invalidate();
}
void Text::SetVerticalOverflow(VerticalOverflow o) {
    vOverflow_ = o;
    Invalidate();
}
void Text::SetLineSpacing(float s) {
    lineSpacing_ = s;
    Invalidate();
}

text::TextStyle Text::style() const {
    text::TextStyle s;
    s.fontSize = fontSize_;
    s.wrap = hOverflow_ == HorizontalOverflow::Wrap;
    s.truncate = vOverflow_ == VerticalOverflow::Truncate;
    s.lineSpacing = lineSpacing_;
    const int a = static_cast<int>(alignment_);
    // TextAnchor runs row by row, three to a row: LowerCenter is 7, giving column 7 % 3 = 1 and
    // row 7 / 3 = 2. Reordering the enum breaks this.
    s.horizontal = static_cast<text::HorizontalAlign>(a % 3);
    s.vertical = static_cast<text::VerticalAlign>(a / 3);
    return s;
}

const text::TextLayout& Text::layout() const {
    const glm::vec2 box = rectTransform().size();
    // Resizing the rectangle calls no setter here, so the box is compared too. A rebuild replaces
    // the layout behind references returned earlier.
    if (!cache_ || cache_->box != box)
        cache_ = Cache{box, text::TextLayout::Build(text_, style(), box, text::FontLibrary::Get())};
    return cache_->layout;
}

}  // namespace engine
