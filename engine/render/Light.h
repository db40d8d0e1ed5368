#pragma once
// The scene's directional light, shining along its object's forward (+Z) axis, and the
// soft ambient term that keeps the shaded sides readable. The first active Light is
// used; without one the renderer uses Light::Defaults().
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

struct LightSettings {
    glm::vec3 direction = glm::normalize(glm::vec3(-0.35f, -1.0f, 0.45f));  // travel direction
    glm::vec3 color{1.0f, 0.97f, 0.92f};
    float intensity = 0.85f;
    glm::vec3 ambient{0.48f, 0.5f, 0.56f};
    float shadowStrength = 0.45f;  // 0 no shadow, 1 black
};

class Light : public Component {
public:
    static LightSettings Defaults() { return {}; }

    glm::vec3 color{LightSettings{}.color};
    float intensity = LightSettings{}.intensity;
    glm::vec3 ambient{LightSettings{}.ambient};
    float shadowStrength = LightSettings{}.shadowStrength;

    // The light as the renderer uses it, with the direction from the transform.
    LightSettings settings() const;
};

}  // namespace engine
