#pragma once
// A picture or a plain colour filling its rectangle, with optional rounded corners (a
// radius in canvas units; the renderer cuts the corners) and a fill amount for bars
// (the part of the rectangle drawn, from the left or from the bottom). A sprite with a
// 9-slice border is drawn sliced when the type is Sliced.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> s) { sprite_ = std::move(s); }
    ImageType type() const { return type_; }
    void SetType(ImageType t) { type_ = t; }
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float r) { cornerRadius_ = r < 0 ? 0 : r; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    // In [0, 1]; only a Filled image uses it.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

private:
    std::shared_ptr<const Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    float cornerRadius_ = 0.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
