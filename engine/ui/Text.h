#pragma once
// A text label: UTF-8 text laid out in its rectangle with a font size (canvas units),
// alignment, wrapping or horizontal overflow, and truncation or vertical overflow. The
// layout is the one the renderer draws, computed from the same font metrics whether or
// not a window exists, so lineCount() is what the player sees.
#include <optional>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    HorizontalOverflow horizontalOverflow() const { return hOverflow_; }
    void SetHorizontalOverflow(HorizontalOverflow o);
    VerticalOverflow verticalOverflow() const { return vOverflow_; }
    void SetVerticalOverflow(VerticalOverflow o);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);

    // The layout in the current rectangle (recomputed when the text, style or size changed).
    const text::TextLayout& layout() const;
    int lineCount() const { return layout().lineCount(); }
    // The size the text needs: its widest line and all of its lines.
    glm::vec2 preferredSize() const { return layout().measuredSize(); }
    text::TextStyle style() const;

private:
    void Invalidate() { cache_.reset(); }

    std::string text_;
    int fontSize_ = 36;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalOverflow hOverflow_ = HorizontalOverflow::Wrap;
    VerticalOverflow vOverflow_ = VerticalOverflow::Truncate;
    float lineSpacing_ = 1.0f;

    struct Cache {
        glm::vec2 box;
        text::TextLayout layout;
    };
    mutable std::optional<Cache> cache_;
};

}  // namespace engine
