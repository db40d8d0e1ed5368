/*
 * Packs the component's fields and its transform's normalised forward axis into one LightSettings
 * value.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"

namespace engine {

LightSettings Light::settings() const {
    return LightSettings{glm::normalize(transform().forward()), color, intensity, ambient, shadowStrength};
}

}  // namespace engine
