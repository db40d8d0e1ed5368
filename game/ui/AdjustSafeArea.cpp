/*
 * Works out a bottom and top anchor from the screen's safe area, keeps them in one static value,
 * and applies them to a rectangle in Awake. Each reader goes through ComputeOnce, so the value is
 * filled before it is read.
 */
#include "game/ui/AdjustSafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
std::optional<std::pair<float, float>>& Anchors() {
    static std::optional<std::pair<float, float>> anchors;
    return anchors;
}
}  // namespace

void AdjustSafeArea::ComputeOnce() {
    if (Anchors()) return;
    const glm::vec4 safe = engine::Screen::safeArea();  // x, y, width, height
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    float min = safe.y / h, max = (safe.y + safe.w) / h;
    // Insets of up to 1% count as none: a 1080 x 2400 screen with a safe height of 2390 gives (0,
    // 0.996), and 1080 / 2400 = 0.45 then makes it (0, 0.96).
    if (min <= 0.01f && max >= 0.99f) {
        min = 0.0f;
        max = w / h <= 0.501f ? 0.96f : 1.0f;
    }
    Anchors() = std::make_pair(min, max);
}

float AdjustSafeArea::SafeAnchorMin() {
    ComputeOnce();
    return Anchors()->first;
}

float AdjustSafeArea::SafeAnchorMax() {
    ComputeOnce();
    return Anchors()->second;
}

// Rectangles already anchored keep their old anchors.
void AdjustSafeArea::ResetSafeAnchors() { Anchors().reset(); }

void AdjustSafeArea::Awake() {
    ComputeOnce();
    if (!autoAdjust) return;
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchors({0.0f, ignoreBottomAdjust ? 0.0f : SafeAnchorMin()}, {1.0f, ignoreTopAdjust ? 1.0f : SafeAnchorMax()});
}

}  // namespace game
