#pragma once
// The size of the drawable surface in pixels, as the current engine knows it: 540 x 960
// until a window reports its size (SetSize on creation and on every resize).
// Screen points are pixels with the origin at the bottom-left corner and y up.
#include <glm/glm.hpp>

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int width();
    static int height();
    // Sizes below one pixel are raised to one, so aspect ratios stay finite.
    static void SetSize(int width, int height);
    // The part of the screen free of notches and rounded corners: (x, y, width, height).
    // Desktop windows have none, so it is the whole screen.
    static glm::vec4 safeArea();
};

}  // namespace engine
