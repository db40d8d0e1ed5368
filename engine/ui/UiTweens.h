#pragma once
// Tween shortcuts for interface elements, built on the generic tween: each is bound to
// the element's component, so it ends when the element is destroyed.
//   tween::AnchorPos(rect, p, s)    a RectTransform's anchored position
//   tween::SizeDelta(rect, d, s)    a RectTransform's size beyond its anchors
//   tween::Fade(group, a, s)        a CanvasGroup's alpha
//   tween::Color(graphic, c, s)     an Image's or label's colour
//   tween::Fade(graphic, a, s)      only the alpha of that colour
//   tween::FillAmount(image, f, s)  a filled Image's fill
// Scaling an element is tween::Scale on its Transform (TransformTweens.h).
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
class CanvasGroup;
class Graphic;
class Image;
}  // namespace engine

namespace engine::tween {

Tween AnchorPos(RectTransform& rect, glm::vec2 end, double seconds);
Tween AnchorPosX(RectTransform& rect, float end, double seconds);
Tween AnchorPosY(RectTransform& rect, float end, double seconds);
Tween SizeDelta(RectTransform& rect, glm::vec2 end, double seconds);
Tween Fade(CanvasGroup& group, float alpha, double seconds);
Tween Color(Graphic& graphic, glm::vec4 end, double seconds);
Tween Fade(Graphic& graphic, float alpha, double seconds);
Tween FillAmount(Image& image, float end, double seconds);

}  // namespace engine::tween
