#pragma once
// The looks of the two props that move over the board, added under their objects by the
// templates "HammerAnimObject" and "RocketAnimObject":
// - the hammer is held at its grip (the object's origin) beside and in front of the
//   struck cell; the prop swings it 60 degrees about z, and at the end of that swing its
//   head lies on the cell, striking face down;
// - the rocket points along +z, the way it flies up its column, with a flickering flame
//   at its tail.
namespace engine {
class Transform;
}

namespace game::content {

void AddHammerModel(engine::Transform& parent);
void AddRocketModel(engine::Transform& parent);

}  // namespace game::content
