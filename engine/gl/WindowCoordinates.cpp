#include "engine/gl/WindowCoordinates.h"

namespace engine::gl {

glm::vec2 WindowToScreen(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    const glm::vec2 win = glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    const glm::vec2 scale = glm::vec2(drawableSize) / win;
    // y flips: the window's top edge is the screen's y = height.
    return {windowPoint.x * scale.x, float(drawableSize.y) - windowPoint.y * scale.y};
}

glm::vec2 TouchToScreen(glm::vec2 normalized, glm::ivec2 drawableSize) {
    const glm::vec2 n = glm::clamp(normalized, glm::vec2(0.0f), glm::vec2(1.0f));
    return {n.x * float(drawableSize.x), (1.0f - n.y) * float(drawableSize.y)};
}

}  // namespace engine::gl
