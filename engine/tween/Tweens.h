#pragma once
// Making tweens. Every tween is bound to a target object: it ends (silently) when the
// target is destroyed, and tween::Kill(target) stops all of the target's tweens.
// The getter is read when the tween starts (after its delay, or when a sequence
// reaches it); the setter receives the value on every step.
//
//   tween::To(obj, getter, setter, end, seconds)       any float / vec2 / vec3 / vec4 / quat
//   tween::Float(obj, from, to, seconds, setter)       a plain number (bars, fades)
//   tween::Alpha(obj, getColor, setColor, a, seconds)  only the alpha of a colour
//   tween::Shake(obj, getter, setter, seconds, ...)    a decaying random shake, back to the start
//   tween::Jump(obj, getter, setter, end, power, n, s) n hops of `power` height on the way to end
//   tween::Path(obj, getter, setter, points, seconds)  straight segments at constant speed
//   tween::MakeSequence()                             an empty sequence to fill
// Transform shortcuts are in TransformTweens.h.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {

template <class T>
using Getter = std::type_identity_t<std::function<T()>>;
template <class T>
using Setter = std::type_identity_t<std::function<void(const T&)>>;
template <class T>
using Curve = typename detail::ValueTween<T>::Curve;

// Starts a tween with an explicit curve (the building block of the others).
template <class T>
Tween Run(const Object& target, Getter<T> getter, Setter<T> setter, T end, double seconds, Curve<T> curve = {}) {
    auto core = std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), end, seconds,
                                                        std::move(curve));
    core->target = target.Life();
    core->targetId = target.InstanceId();
    Engine::Get().tweens().Add(core);
    return Tween(core);
}

template <class T>
Tween To(const Object& target, Getter<T> getter, Setter<T> setter, T end, double seconds) {
    return Run<T>(target, std::move(getter), std::move(setter), end, seconds);
}

Tween Float(const Object& target, float from, float to, double seconds, std::function<void(float)> setter);
Tween Alpha(const Object& target, Getter<glm::vec4> getColor, Setter<glm::vec4> setColor, float alpha, double seconds);

// Shake offsets (per axis strength) for a shake of `seconds`: about `vibrato` shakes a
// second, each turning away from the last by up to `randomness` degrees (0..180),
// shrinking to nothing when fadeOut. Starts and ends at offset zero.
std::vector<glm::vec3> ShakeOffsets(double seconds, glm::vec3 strength, int vibrato, float randomness, bool fadeOut);
glm::vec3 SampleOffsets(const std::vector<glm::vec3>& offsets, float t);

// A shake is linear in time by default (its offsets already carry the motion).
Tween Shake(const Object& target, Getter<glm::vec3> getter, Setter<glm::vec3> setter, double seconds,
            glm::vec3 strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

// Height of the hops at eased progress e: `jumps` parabolic arcs of height `power`.
float JumpHeight(float e, float power, int jumps);

template <class T>
    requires(std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3>)
Tween Jump(const Object& target, Getter<T> getter, Setter<T> setter, T end, float power, int jumps, double seconds) {
    const int n = jumps < 1 ? 1 : jumps;
    return Run<T>(target, std::move(getter), std::move(setter), end, seconds,
                  [power, n](const T& from, const T& to, float e) {
                      T v = from + (to - from) * e;
                      v.y += JumpHeight(e, power, n);
                      return v;
                  });
}

// Point at fraction t of the length of the polyline from -> points...
glm::vec3 PathPoint(const glm::vec3& from, const std::vector<glm::vec3>& points, float t);
Tween Path(const Object& target, Getter<glm::vec3> getter, Setter<glm::vec3> setter, std::vector<glm::vec3> points,
           double seconds);

Sequence MakeSequence();

// Kills every tween and sequence of `target`; with complete, each first jumps to its end.
int Kill(const Object& target, bool complete = false);

}  // namespace engine::tween
