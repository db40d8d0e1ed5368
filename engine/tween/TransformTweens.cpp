/*
 * Builds transform tweens by pairing a getter and a setter and handing them, with the transform's
 * game object, to the generic builders To, Run, Shake, Jump and Path. Axis and Rotation hold the
 * logic shared by the world and local variants, chosen by a flag; most public functions only
 * select the space, the component or the end value. Nothing is read from the transform's position,
 * rotation or scale here: that happens when a tween calls its getter.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {

namespace {
// The transform is reached through a raw reference: safe, because a tween never runs
// after its game object (the owner of the transform) has been destroyed.
Tween Axis(Transform& t, bool local, int axis, float end, double seconds) {
    auto get = [&t, local, axis] { return (local ? t.localPosition() : t.position())[axis]; };
    auto set = [&t, local, axis](const float& v) {
        // The whole position is read again on every write and one component replaced. A vector
        // captured at creation would put back old values of the other two, and MoveX and MoveY
        // running together would undo each other.
        glm::vec3 p = local ? t.localPosition() : t.position();
        p[axis] = v;
        if (local)
            t.SetLocalPosition(p);
        else
            t.SetPosition(p);
    };
    return To<float>(t.gameObject(), get, set, end, seconds);
}

// Two modes return from inside the switch; Fast leaves it and uses the quaternion tween at the
// end. The lambdas copy the flag and the angles, because they outlive this call.
Tween Rotation(Transform& t, bool local, glm::vec3 euler, double seconds, RotateMode mode) {
    auto getQ = [&t, local] { return local ? t.localRotation() : t.rotation(); };
    auto setQ = [&t, local](const glm::quat& q) {
        if (local)
            t.SetLocalRotation(q);
        else
            t.SetRotation(q);
    };
    switch (mode) {
        case RotateMode::FastBeyond360:
            // Interpolating the three angles as plain numbers keeps whole turns: from 0 to 360
            // about z, the halfway value is 180. As a quaternion, 360 degrees is the same
            // orientation as 0 and nothing would be seen to turn.
            return To<glm::vec3>(
                t.gameObject(), [&t, local] { return local ? t.localEulerAngles() : t.eulerAngles(); },
                [&t, local](const glm::vec3& e) {
                    if (local)
                        t.SetLocalEulerAngles(e);
                    else
                        t.SetEulerAngles(e);
                },
                euler, seconds);
        case RotateMode::LocalAxisAdd:
            // The identity quaternion only fills the end parameter, which the lambda ignores; the
            // turn comes from the captured angles.
            return Run<glm::quat>(t.gameObject(), getQ, setQ, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), seconds,
                                  [euler](const glm::quat& from, const glm::quat&, float e) {
                                      // The angles are scaled before conversion, so turns beyond
                                      // 360 survive: 720 degrees at e = 0.25 is a turn of 180.
                                      // Each step starts from the original rotation, so rounding
                                      // does not build up, and multiplying on the right makes the
                                      // turn relative to the object's own axes.
                                      return from * QuatFromEuler(euler * e);
                                  });
        case RotateMode::Fast: break;
    }
    // A quaternion end keeps the orientation but not the number of turns: 350 degrees and -10
    // degrees lead to the same place.
    return To<glm::quat>(t.gameObject(), getQ, setQ, QuatFromEuler(euler), seconds);
}

// Capturing t by reference binds to the Transform itself, not to this function's parameter, so the
// lambda stays valid after the helper returns.
Getter<glm::vec3> LocalPositionGetter(Transform& t) {
    return [&t] { return t.localPosition(); };
}
Setter<glm::vec3> LocalPositionSetter(Transform& t) {
    return [&t](const glm::vec3& p) { t.SetLocalPosition(p); };
}
Getter<glm::vec3> PositionGetter(Transform& t) {
    return [&t] { return t.position(); };
}
Setter<glm::vec3> PositionSetter(Transform& t) {
    return [&t](const glm::vec3& p) { t.SetPosition(p); };
}
}  // namespace

Tween Move(Transform& t, glm::vec3 end, double seconds) {
    return To<glm::vec3>(t.gameObject(), PositionGetter(t), PositionSetter(t), end, seconds);
}
// The index selects the component: 0 is x, 1 is y, 2 is z.
Tween MoveX(Transform& t, float end, double seconds) { return Axis(t, false, 0, end, seconds); }
Tween MoveY(Transform& t, float end, double seconds) { return Axis(t, false, 1, end, seconds); }
Tween MoveZ(Transform& t, float end, double seconds) { return Axis(t, false, 2, end, seconds); }

Tween LocalMove(Transform& t, glm::vec3 end, double seconds) {
    return To<glm::vec3>(t.gameObject(), LocalPositionGetter(t), LocalPositionSetter(t), end, seconds);
}
Tween LocalMoveX(Transform& t, float end, double seconds) { return Axis(t, true, 0, end, seconds); }
Tween LocalMoveY(Transform& t, float end, double seconds) { return Axis(t, true, 1, end, seconds); }
Tween LocalMoveZ(Transform& t, float end, double seconds) { return Axis(t, true, 2, end, seconds); }

Tween Scale(Transform& t, glm::vec3 end, double seconds) {
    return To<glm::vec3>(
        t.gameObject(), [&t] { return t.localScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); }, end,
        seconds);
}
// Uniform scale: an end of 2 becomes (2, 2, 2).
Tween Scale(Transform& t, float end, double seconds) { return Scale(t, glm::vec3(end), seconds); }

Tween Rotate(Transform& t, glm::vec3 euler, double seconds, RotateMode mode) {
    return Rotation(t, false, euler, seconds, mode);
}
Tween LocalRotate(Transform& t, glm::vec3 euler, double seconds, RotateMode mode) {
    return Rotation(t, true, euler, seconds, mode);
}
// Takes the end orientation directly, so no Euler conversion or RotateMode is involved.
Tween RotateQuaternion(Transform& t, glm::quat end, double seconds) {
    return To<glm::quat>(
        t.gameObject(), [&t] { return t.rotation(); }, [&t](const glm::quat& q) { t.SetRotation(q); }, end, seconds);
}
Tween LocalRotateQuaternion(Transform& t, glm::quat end, double seconds) {
    return To<glm::quat>(
        t.gameObject(), [&t] { return t.localRotation(); }, [&t](const glm::quat& q) { t.SetLocalRotation(q); }, end,
        seconds);
}

// Shaking the local position lets the object keep following a parent that moves meanwhile.
Tween ShakePosition(Transform& t, double seconds, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t.gameObject(), LocalPositionGetter(t), LocalPositionSetter(t), seconds, strength, vibrato,
                 randomness, fadeOut);
}
Tween ShakeScale(Transform& t, double seconds, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(
        t.gameObject(), [&t] { return t.localScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); }, seconds,
        strength, vibrato, randomness, fadeOut);
}
// Works on Euler angles, so strength is in degrees for each axis.
Tween ShakeRotation(Transform& t, double seconds, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(
        t.gameObject(), [&t] { return t.localEulerAngles(); },
        [&t](const glm::vec3& e) { t.SetLocalEulerAngles(e); }, seconds, strength, vibrato, randomness, fadeOut);
}

Tween Jump(Transform& t, glm::vec3 end, float power, int jumps, double seconds) {
    // The explicit template argument selects the generic builder, since this overload is not a
    // template.
    return tween::Jump<glm::vec3>(t.gameObject(), PositionGetter(t), PositionSetter(t), end, power, jumps, seconds);
}
Tween LocalJump(Transform& t, glm::vec3 end, float power, int jumps, double seconds) {
    return tween::Jump<glm::vec3>(t.gameObject(), LocalPositionGetter(t), LocalPositionSetter(t), end, power, jumps,
                                  seconds);
}

Tween Path(Transform& t, std::vector<glm::vec3> points, double seconds) {
    // The game object as first argument selects the generic overload; passing t would call this
    // function again.
    return tween::Path(t.gameObject(), PositionGetter(t), PositionSetter(t), std::move(points), seconds);
}
Tween LocalPath(Transform& t, std::vector<glm::vec3> points, double seconds) {
    return tween::Path(t.gameObject(), LocalPositionGetter(t), LocalPositionSetter(t), std::move(points), seconds);
}

}  // namespace engine::tween
