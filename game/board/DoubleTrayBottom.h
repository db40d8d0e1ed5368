#pragma once
// The carrier of a pair of trays: the desk puts the TwoTwo half in slot 0 (Tray1) and
// the TwoOne half in slot 1 (Tray2). The player drags the carrier; the upper half looks
// down for its own cell and the lower half takes the cell one row below it. Released
// with both halves over free cells, the pair lands and the carrier is gone; otherwise
// the carrier flies home with both.
#include <array>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/board/DragTilt.h"

namespace game {

class Tray;

class DoubleTrayBottom : public engine::Component {
public:
    static constexpr glm::vec3 kSelectOffset{0.0f, 1.5f, 1.0f};
    static constexpr double kHomeSeconds = 0.5;

    std::array<engine::Ref<Tray>, 2> Trays;
    glm::vec3 origin{0.0f};

    Tray* Tray1() const;
    Tray* Tray2() const;
    // Slot 0 if it is empty, else slot 1. The halves' own colliders are switched off:
    // the carrier takes the pointer for both.
    void AddTray(Tray* tray);

    void OnPointerPressed() override;
    void OnPointerHeld() override;
    void OnPointerReleased() override;
    void OnDragEffect();

private:
    DragTilt tilt_;
};

}  // namespace game
