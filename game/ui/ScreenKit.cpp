/*
 * Compares the screen's shape with the design's and scales the canvas so that one side keeps its
 * design length.
 */
#include "game/ui/ScreenKit.h"

#include "engine/input/Screen.h"

namespace game {

namespace {
// Converted to float so that the ratios below are not cut by integer division.
float W() { return static_cast<float>(engine::Screen::width()); }
float H() { return static_cast<float>(engine::Screen::height()); }
}  // namespace

ScreenMatchType ScreenKit::CalcScreenMatchType() {
    return W() / H() > referenceResolution.x / referenceResolution.y ? ScreenMatchType::Height : ScreenMatchType::Width;
}

float ScreenKit::GetAspectRatio() { return W() / H(); }

float ScreenKit::GetCanvasWidth() {
    // A 1920 x 1080 screen matches the height: 1920 / 1080 * 1920 gives a width of about 3413
    // units.
    return CalcScreenMatchType() == ScreenMatchType::Height ? referenceResolution.y / H() * W() : referenceResolution.x;
}

float ScreenKit::GetCanvasHeight() {
    // A 1080 x 2400 screen matches the width: 1080 / 1080 * 2400 gives a height of 2400 units.
    return CalcScreenMatchType() == ScreenMatchType::Height ? referenceResolution.y : referenceResolution.x / W() * H();
}

}  // namespace game
