#pragma once
// The pressable marker of one column while the rocket is being aimed: pressing it
// launches the rocket along that column and closes the aiming view (RocketClosePropUI).
#include "engine/core/Component.h"

namespace game {

class RocketColView : public engine::Component {
public:
    int index = 0;  // the column, 0-3

    // Launches the rocket along column `index`.
    void Launch();
    void OnPointerPressed() override { Launch(); }
};

}  // namespace game
