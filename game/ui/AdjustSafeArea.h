#pragma once
// Keeps an interface rectangle inside the device's safe area (clear of notches). The
// shared anchors are worked out once per run, from the first such component created:
// the safe area's bottom and top as fractions of the screen's height; a screen without
// insets gets (0, 1), or (0, 0.96) when it is at least twice as tall as wide, leaving
// room for a status bar. With autoAdjust the rectangle is stretched across the width
// between those anchors; ignoreBottomAdjust and ignoreTopAdjust keep an edge at the
// screen's edge.
#include <optional>

#include "engine/core/Component.h"

namespace game {

class AdjustSafeArea : public engine::Component {
public:
    bool autoAdjust = true;
    bool ignoreTopAdjust = false;
    bool ignoreBottomAdjust = false;

    static float SafeAnchorMin();
    static float SafeAnchorMax();
    // Forgets the shared anchors (tests change the screen between cases).
    static void ResetSafeAnchors();

    void Awake() override;

private:
    static void ComputeOnce();
};

}  // namespace game
