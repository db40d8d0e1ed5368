#pragma once
// Lets the player pick a demo figure up and carry it over the table: pressed, it lifts;
// held, it follows the pointer on the table's plane; released, it sets down. Each press
// and release is logged, which is how a window test sees real pointer events arrive.
#include "engine/core/Component.h"

namespace game::content {

class DemoDrag : public engine::Component {
public:
    void OnPointerPressed() override;
    void OnPointerHeld() override;
    void OnPointerReleased() override;

private:
    float restHeight_ = 0.0f;
};

}  // namespace game::content
