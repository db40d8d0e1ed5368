#pragma once
// Tweens of a Transform, bound to its game object (they end when it is destroyed and
// tween::Kill(gameObject) stops them). Positions and rotations come in world and local
// forms; the single-axis moves change one coordinate and leave the others as they are
// at each step. Rotations take Euler degrees:
//   RotateMode::Fast           the shortest turn to the end orientation
//   RotateMode::FastBeyond360  the Euler angles themselves are interpolated, so
//                              (0, 0, -360) turns a full circle
//   RotateMode::LocalAxisAdd   the angles are added to the start about the local axes
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace engine::tween {

enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };

Tween Move(Transform& t, glm::vec3 end, double seconds);
Tween MoveX(Transform& t, float end, double seconds);
Tween MoveY(Transform& t, float end, double seconds);
Tween MoveZ(Transform& t, float end, double seconds);
Tween LocalMove(Transform& t, glm::vec3 end, double seconds);
Tween LocalMoveX(Transform& t, float end, double seconds);
Tween LocalMoveY(Transform& t, float end, double seconds);
Tween LocalMoveZ(Transform& t, float end, double seconds);

Tween Scale(Transform& t, glm::vec3 end, double seconds);
Tween Scale(Transform& t, float end, double seconds);

Tween Rotate(Transform& t, glm::vec3 eulerDegrees, double seconds, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, glm::vec3 eulerDegrees, double seconds, RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Transform& t, glm::quat end, double seconds);
Tween LocalRotateQuaternion(Transform& t, glm::quat end, double seconds);

// Shakes of the local position, local scale and local Euler angles; each ends where it
// started.
Tween ShakePosition(Transform& t, double seconds, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeScale(Transform& t, double seconds, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);
Tween ShakeRotation(Transform& t, double seconds, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);

Tween Jump(Transform& t, glm::vec3 end, float power, int jumps, double seconds);
Tween LocalJump(Transform& t, glm::vec3 end, float power, int jumps, double seconds);

Tween Path(Transform& t, std::vector<glm::vec3> points, double seconds);
Tween LocalPath(Transform& t, std::vector<glm::vec3> points, double seconds);

}  // namespace engine::tween
