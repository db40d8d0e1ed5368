#pragma once
// The dark overlay laid over the board while the guide holds the player's attention or
// a prop is being aimed: slot 0 is the overlay, which fades in to its full colour; slot
// 1 is an extra piece shown only for props. Closing hides it at once.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

enum class MaskType { PropMask = 0, Guide = 1 };

class BlackMask : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.5f;

    // Set with the template: at least two sprites.
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderer;

    // The overlay's full colour, taken from slot 0 on the first show.
    glm::vec4 originalColor{0.0f};
    std::vector<engine::Tween> tweeners;

    void show(MaskType maskType);
    void Close();
};

}  // namespace game
