#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Apply() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> items;
    for (Transform* child : transform().children())
        if (child->gameObject().IsAlive() && child->gameObject().activeSelf())
            if (auto* r = child->gameObject().GetComponent<RectTransform>()) items.push_back(r);
    if (items.empty()) return;

    // Work in "main" (along the row) and "cross" axes; main runs left to right or top down.
    const int mainAxis = vertical_ ? 1 : 0, crossAxis = 1 - mainAxis;
    const UiRect area = self->rect();
    const float left = padding.x, right = padding.y, top = padding.z, bottom = padding.w;
    const glm::vec2 inner{area.size.x - left - right, area.size.y - top - bottom};
    const bool controlMain = vertical_ ? controlChildHeight : controlChildWidth;
    const bool controlCross = vertical_ ? controlChildWidth : controlChildHeight;
    const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;

    float used = spacing * static_cast<float>(items.size() - 1);
    for (RectTransform* r : items) used += r->size()[mainAxis];
    const float free = inner[mainAxis] - used;
    float share = 0;
    if (controlMain && expandMain && free > 0) share = free / static_cast<float>(items.size());

    const int a = static_cast<int>(childAlignment);
    const float hFrac = static_cast<float>(a % 3) * 0.5f;         // 0 left, 0.5 centre, 1 right
    const float vFrac = 1.0f - static_cast<float>(a / 3) * 0.5f;  // 1 top, 0.5 middle, 0 bottom
    const float mainFrac = vertical_ ? 1.0f - vFrac : hFrac;     // along the direction of travel
    const float crossFrac = vertical_ ? hFrac : vFrac;
    float cursor = (share > 0 ? 0.0f : std::max(0.0f, free) * mainFrac);

    for (RectTransform* r : items) {
        glm::vec2 size = r->size();
        size[mainAxis] += share;
        if (controlCross) size[crossAxis] = inner[crossAxis];
        // Children are placed by their bottom-left corner in the group's rectangle.
        glm::vec2 corner;
        if (vertical_) {
            corner.y = area.min.y + bottom + inner.y - cursor - size.y;
            corner.x = area.min.x + left + (inner.x - size.x) * crossFrac;
        } else {
            corner.x = area.min.x + left + cursor;
            corner.y = area.min.y + bottom + (inner.y - size.y) * crossFrac;
        }
        // Anchor every child at the group's centre so the position does not depend on
        // the child's own anchors.
        const glm::vec2 pivot = r->pivot();
        r->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        r->SetSizeDelta(size);
        const glm::vec2 centreOfParent = area.min + area.size * 0.5f;
        r->SetAnchoredPosition(corner + pivot * size - centreOfParent);
        cursor += size[mainAxis] + spacing;
    }
}

}  // namespace engine
