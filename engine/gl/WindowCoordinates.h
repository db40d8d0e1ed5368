#pragma once
// Mapping from what SDL reports to the engine's screen coordinates (pixels of the
// drawable, origin bottom-left, y up). SDL gives mouse positions in window points,
// origin top-left; on high-DPI displays the drawable has more pixels than the window
// has points. Touch positions come normalised to 0..1 over the window, origin top-left.
#include <glm/glm.hpp>

namespace engine::gl {

glm::vec2 WindowToScreen(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawableSize);
glm::vec2 TouchToScreen(glm::vec2 normalized, glm::ivec2 drawableSize);

}  // namespace engine::gl
