#pragma once
// Small builders for the interface of the game's scenes and interim templates: a
// panel (an image of one colour, placed by anchor, size and position) and a label.
#include <glm/glm.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::content {

engine::Image* Panel(engine::Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec2 at,
                     glm::vec4 color, float radius);
engine::Text* Label(engine::Transform& parent, const char* text, int size, glm::vec4 color);

}  // namespace game::content
