/*
 * Builds each tween from a getter and a setter over one property of an interface component, and
 * hands both to the generic tween together with the component, the end value and the duration. A
 * function only creates the tween and returns it; the reading and writing happen later, through
 * the lambdas. Those hold their own copy of the handle, so nothing here refers to the function's
 * locals after it returns.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {

// Setters capture a weak handle: the tween system stops a tween whose target died, and
// the handle keeps a setter from ever touching a freed element regardless.
Tween AnchorPos(RectTransform& rect, glm::vec2 end, double seconds) {
    Ref<RectTransform> r(&rect);
    // The getter has to return something even when the handle is empty, so it falls back to zero
    // instead of dereferencing.
    return To<glm::vec2>(
        rect, [r] { return r ? r->anchoredPosition() : glm::vec2(0.0f); },
        [r](const glm::vec2& v) {
            if (r) r->SetAnchoredPosition(v);
        },
        end, seconds);
}

Tween AnchorPosX(RectTransform& rect, float end, double seconds) {
    Ref<RectTransform> r(&rect);
    return To<float>(
        rect, [r] { return r ? r->anchoredPosition().x : 0.0f; },
        [r](const float& x) {
            // The other coordinate is read afresh at each write, not captured at the start, so
            // AnchorPosX and AnchorPosY can run together on one element: with y currently at 40, a
            // step to x = 10 writes {10, 40}.
            if (r) r->SetAnchoredPosition({x, r->anchoredPosition().y});
        },
        end, seconds);
}

Tween AnchorPosY(RectTransform& rect, float end, double seconds) {
    Ref<RectTransform> r(&rect);
    return To<float>(
        rect, [r] { return r ? r->anchoredPosition().y : 0.0f; },
        [r](const float& y) {
            if (r) r->SetAnchoredPosition({r->anchoredPosition().x, y});
        },
        end, seconds);
}

Tween SizeDelta(RectTransform& rect, glm::vec2 end, double seconds) {
    Ref<RectTransform> r(&rect);
    return To<glm::vec2>(
        rect, [r] { return r ? r->sizeDelta() : glm::vec2(0.0f); },
        [r](const glm::vec2& v) {
            if (r) r->SetSizeDelta(v);
        },
        end, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, double seconds) {
    Ref<CanvasGroup> g(&group);
    return To<float>(
        group, [g] { return g ? g->alpha() : 0.0f; },
        [g](const float& a) {
            if (g) g->SetAlpha(a);
        },
        alpha, seconds);
}

Tween Color(Graphic& graphic, glm::vec4 end, double seconds) {
    Ref<Graphic> g(&graphic);
    return To<glm::vec4>(
        graphic, [g] { return g ? g->color() : glm::vec4(0.0f); },
        [g](const glm::vec4& c) {
            if (g) g->SetColor(c);
        },
        end, seconds);
}

Tween Fade(Graphic& graphic, float alpha, double seconds) {
    Ref<Graphic> g(&graphic);
    // Takes the accessors of the whole colour but a single float as the end. The setter still
    // writes all four channels, so this and a Color tween on the same graphic both write the same
    // value while they overlap.
    return Alpha(
        graphic, [g] { return g ? g->color() : glm::vec4(0.0f); },
        [g](const glm::vec4& c) {
            if (g) g->SetColor(c);
        },
        alpha, seconds);
}

Tween FillAmount(Image& image, float end, double seconds) {
    Ref<Image> i(&image);
    return To<float>(
        image, [i] { return i ? i->fillAmount() : 0.0f; },
        [i](const float& f) {
            if (i) i->SetFillAmount(f);
        },
        end, seconds);
}

}  // namespace engine::tween
