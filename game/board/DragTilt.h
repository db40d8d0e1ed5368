#pragma once
// The tilt of something carried by the pointer (a tray, a pair's carrier): it leans
// into its movement once it moves faster than 3 units a second, more the faster it
// goes, and straightens again when it slows down.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace game {

class DragTilt {
public:
    // Degrees of lean for a speed along one axis: none up to 3, then |s| / 3 between
    // 15 and 30.
    static float CalRotateAbsAngle(float speed);
    // The rotation to lean towards for a velocity, and how fast to get there.
    struct Target {
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float factor = 5.0f;
    };
    static Target TargetFor(const glm::vec3& velocity);

    // One frame of the tilt: reads how far `t` moved since the last call and turns it
    // towards its target by (frame time x factor).
    void OnDragEffect(engine::Transform& t, float deltaTime);
    // Starts measuring from `position` (the carry begins here).
    void Reset(const glm::vec3& position) { lastPos_ = position; }

private:
    glm::vec3 lastPos_{0.0f};
};

}  // namespace game
