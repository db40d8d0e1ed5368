/*
 * Resolves an element's anchors, pivot, offset and size delta against its parent's area. Queries
 * climb the parents on each call and cache nothing, so a field change shows at once; a root canvas
 * ends the climb with its own size and scale. Hit tests go from pixels back to local units through
 * the inverse matrix. The layout pass instead hands areas down through SyncTransformIn, which
 * spares each element the climb.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
glm::vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
}  // namespace

void RectTransform::Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    sizeDelta_ = size;
    anchoredPosition_ = position;
}

void RectTransform::Stretch(float inset) {
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
    pivot_ = glm::vec2(0.5f);
    anchoredPosition_ = glm::vec2(0.0f);
    // The anchors span the whole parent, so the delta alone makes the gap: with inset 10 in a
    // 200-wide parent the width is 200 - 20 = 180, and the centred pivot leaves 10 on each side.
    sizeDelta_ = glm::vec2(-2.0f * inset);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* parent = parentRect();
    const glm::vec2 parentSize = parent ? parent->size() : ScreenSize();
    const int a = axis == 0 ? 0 : 1;
    // Solves SizeIn for the delta: in a 400-wide parent with anchors 0.25 and 0.75 the span is
    // 200, so a width of 250 stores 50. A later change of the parent's size still changes the
    // result.
    sizeDelta_[a] = size - parentSize[a] * (anchorMax_[a] - anchorMin_[a]);
}

bool RectTransform::IsRootCanvas() const {
    const Canvas* c = GetComponent<Canvas>();
    return c && c->isRootCanvas();
}

RectTransform* RectTransform::parentRect() const {
    const Transform* p = transform().parent();
    // Only the direct parent counts; if it has no RectTransform, the callers fall back to the
    // screen.
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

UiRect RectTransform::ParentArea() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect() : UiRect{glm::vec2(0.0f), ScreenSize()};
}

glm::vec2 RectTransform::SizeIn(const UiRect& parentArea) const {
    return parentArea.size * (anchorMax_ - anchorMin_) + sizeDelta_;
}

glm::vec2 RectTransform::PivotIn(const UiRect& p) const {
    const glm::vec2 lo = p.min + p.size * anchorMin_;
    const glm::vec2 hi = p.min + p.size * anchorMax_;
    // The pivot fraction also picks the point between the anchors: with anchors at -200 and 0,
    // pivot 0.5 and offset 10, the result is -100 + 10 = -90.
    return lo + (hi - lo) * pivot_ + anchoredPosition_;
}

glm::vec2 RectTransform::size() const {
    if (IsRootCanvas()) return GetComponent<Canvas>()->size();
    return SizeIn(ParentArea());
}

UiRect RectTransform::RectIn(const UiRect& parentArea) const {
    if (IsRootCanvas()) return {glm::vec2(0.0f), GetComponent<Canvas>()->size()};
    const glm::vec2 s = SizeIn(parentArea);
    return {-pivot_ * s, s};
}

UiRect RectTransform::rect() const {
    if (IsRootCanvas()) return {glm::vec2(0.0f), size()};
    return RectIn(ParentArea());
}

glm::vec2 RectTransform::localPivotPosition() const {
    if (IsRootCanvas()) return glm::vec2(0.0f);
    return PivotIn(ParentArea());
}

glm::mat4 RectTransform::LocalToScreen() const {
    if (IsRootCanvas()) return glm::scale(glm::mat4(1.0f), glm::vec3(GetComponent<Canvas>()->scaleFactor()));
    const RectTransform* parent = parentRect();
    const glm::mat4 base = parent ? parent->LocalToScreen() : glm::mat4(1.0f);
    const glm::vec2 p = localPivotPosition();
    const Transform& t = transform();
    // Read right to left: scale, then rotation, both about the pivot at the local origin, then the
    // move to the pivot's place in the parent.
    return base * glm::translate(glm::mat4(1.0f), glm::vec3(p, 0.0f)) * glm::mat4_cast(t.localRotation()) *
           glm::scale(glm::mat4(1.0f), t.localScale());
}

UiRect RectTransform::screenRect() const {
    const glm::mat4 m = LocalToScreen();
    const UiRect r = rect();
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    // Rotation can make any corner the extreme one, so all four are transformed.
    for (glm::vec2 c : {r.min, glm::vec2(r.max().x, r.min.y), r.max(), glm::vec2(r.min.x, r.max().y)}) {
        const glm::vec2 s(m * glm::vec4(c, 0.0f, 1.0f));
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return {lo, hi - lo};
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
    return glm::vec2(glm::inverse(LocalToScreen()) * glm::vec4(screen, 0.0f, 1.0f));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    const glm::mat4 m = LocalToScreen();
    // A zero scale leaves the matrix without an inverse, so this must come before ScreenToLocal.
    if (std::abs(glm::determinant(m)) < 1e-12f) return false;  // scaled to nothing
    return rect().Contains(ScreenToLocal(screen));
}

void RectTransform::SyncTransform() {
    if (IsRootCanvas()) {
        // A root canvas maps canvas units to pixels; its ancestors (dialog containers)
        // sit at the origin, so its children's world positions come out in pixels.
        Transform& t = transform();
        t.SetLocalPosition(glm::vec3(0.0f));
        t.SetLocalScale(glm::vec3(GetComponent<Canvas>()->scaleFactor()));
        return;
    }
    SyncTransformIn(ParentArea());
}

UiRect RectTransform::SyncTransformIn(const UiRect& parentArea) {
    Transform& t = transform();
    // Layout is two-dimensional, so the z already set on the Transform is kept.
    t.SetLocalPosition(glm::vec3(PivotIn(parentArea), t.localPosition().z));
    const glm::vec2 s = SizeIn(parentArea);
    return {-pivot_ * s, s};
}

}  // namespace engine
