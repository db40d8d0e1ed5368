/*
 * Clamps the fill fraction and copies the sprite's size to the rectangle, which stays as it is
 * without a sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float f) { fillAmount_ = std::clamp(f, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& r = rectTransform();
    r.SetSizeWithCurrentAnchors(0, sprite_->size().x);
    r.SetSizeWithCurrentAnchors(1, sprite_->size().y);
}

}  // namespace engine
