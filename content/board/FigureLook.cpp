/*
 * Turns a figure kind into a fixed, opaque colour through one stateless switch.
 */
#include "content/board/FigureLook.h"

namespace game::content {

glm::vec4 FigureColor(DrinkType kind) {
    // The float divisor matters: 242 / 255.0f is about 0.949, while integer division would give 0.
    auto rgb = [](int r, int g, int b) { return glm::vec4(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); };
    switch (kind) {
        case DrinkType::Udon: return rgb(242, 178, 102);
        case DrinkType::Gigi: return rgb(235, 110, 140);
        case DrinkType::Melon: return rgb(132, 200, 96);
        case DrinkType::Nicholas: return rgb(96, 150, 230);
        case DrinkType::Oscar: return rgb(160, 110, 210);
        case DrinkType::Vivi: return rgb(250, 214, 80);
        case DrinkType::Taro: return rgb(120, 200, 200);
        // Key lands here, as does any kind without a case above.
        default: return rgb(255, 196, 40);
    }
}

}  // namespace game::content
