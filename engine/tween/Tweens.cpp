/*
 * Builds the ready-made tweens by giving Run a suitable curve or getter and setter, and registers
 * empty sequences. Shake and Path capture their shape at creation and apply it to the start value
 * on each step through SampleOffsets and PathPoint. Those two and JumpHeight clamp progress to
 * 0..1, so an ease that overshoots rests at the ends of the shape.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/tween/SequenceCore.h"

namespace engine::tween {

Tween Float(const Object& target, float from, float to, double seconds, std::function<void(float)> setter) {
    // Shared by the getter and setter, which both outlive this call; the getter yields `from`
    // until the first step.
    auto value = std::make_shared<float>(from);
    return Run<float>(
        target, [value] { return *value; },
        [value, setter = std::move(setter)](const float& v) {
            *value = v;
            if (setter) setter(v);
        },
        to, seconds);
}

Tween Alpha(const Object& target, Getter<glm::vec4> getColor, Setter<glm::vec4> setColor, float alpha, double seconds) {
    return Run<glm::vec4>(target, std::move(getColor), std::move(setColor), glm::vec4(0.0f, 0.0f, 0.0f, alpha),
                          seconds, [](const glm::vec4& from, const glm::vec4& end, float e) {
                              // Red, green and blue come from the start colour, so changes made to
                              // them elsewhere during the tween are overwritten. Alpha from 1 to
                              // 0.2 at e 0.5 gives 0.6.
                              return glm::vec4(glm::vec3(from), from.w + (end.w - from.w) * e);
                          });
}

std::vector<glm::vec3> ShakeOffsets(double seconds, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    // Shakes are decoration: they draw from their own generator so that playing an
    // animation never shifts the game's seeded random sequence.
    static std::minstd_rand rng(12345u);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    auto randomDirection = [&] {
        glm::vec3 d;
        // Rejecting points outside the unit ball keeps directions even, where the whole cube would
        // favour its corners; the lower bound avoids normalizing a vector near zero.
        do {
            d = {unit(rng), unit(rng), unit(rng)};
        } while (glm::dot(d, d) < 1e-4f || glm::dot(d, d) > 1.0f);
        return glm::normalize(d);
    };
    // Vibrato 10 for 0.5 seconds gives 5 segments and 6 offsets. The minimum of 2 leaves at least
    // one moving point between the zero ends.
    const int n = std::max(2, static_cast<int>(std::lround(std::max(vibrato, 1) * seconds)));
    const float spread = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
    std::vector<glm::vec3> offsets(static_cast<size_t>(n) + 1, glm::vec3(0.0f));
    glm::vec3 dir = randomDirection();
    for (int i = 1; i < n; ++i) {
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
        offsets[static_cast<size_t>(i)] = dir * strength * fade;
        // Swing back roughly the other way, turned by up to `randomness`.
        const glm::vec3 turned = -dir + randomDirection() * (2.0f * spread);
        // At spread 0.5 the random part has length 1 and can cancel -dir, so a near-zero sum falls
        // back to the plain reversal.
        dir = glm::dot(turned, turned) > 1e-6f ? glm::normalize(turned) : -dir;
    }
    return offsets;
}

glm::vec3 SampleOffsets(const std::vector<glm::vec3>& offsets, float t) {
    if (offsets.size() < 2) return glm::vec3(0.0f);
    const float s = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(offsets.size() - 1);
    // The cap keeps i + 1 in range at t = 1: with 6 offsets s is 5, i is 4 and the mix weight is
    // 1.
    const size_t i = std::min(static_cast<size_t>(s), offsets.size() - 2);
    return glm::mix(offsets[i], offsets[i + 1], s - static_cast<float>(i));
}

Tween Shake(const Object& target, Getter<glm::vec3> getter, Setter<glm::vec3> setter, double seconds,
            glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    auto offsets = std::make_shared<std::vector<glm::vec3>>(ShakeOffsets(seconds, strength, vibrato, randomness, fadeOut));
    Tween t = Run<glm::vec3>(target, std::move(getter), std::move(setter), glm::vec3(0.0f), seconds,
                             [offsets](const glm::vec3& from, const glm::vec3&, float e) {
                                 return from + SampleOffsets(*offsets, e);
                             });
    t.SetEase(Ease::Linear);
    return t;
}

float JumpHeight(float e, float power, int jumps) {
    const float s = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(jumps);
    const float f = s - std::floor(s);
    // f * (1 - f) peaks at 0.25, so the factor 4 makes the top equal `power`. Two jumps at e 0.25
    // give f 0.5, the top of the first hop.
    return power * 4.0f * f * (1.0f - f);
}

glm::vec3 PathPoint(const glm::vec3& from, const std::vector<glm::vec3>& points, float t) {
    if (points.empty()) return from;
    float total = 0.0f;
    glm::vec3 prev = from;
    for (const auto& p : points) {
        total += glm::length(p - prev);
        prev = p;
    }
    if (total <= 0.0f) return points.back();
    float left = std::clamp(t, 0.0f, 1.0f) * total;
    prev = from;
    for (const auto& p : points) {
        const float len = glm::length(p - prev);
        // For segments of length 3 and 1, t 0.9 starts with 3.6 and has 0.6 left after the first,
        // so the point is 0.6 along the second. Repeated points make zero-length segments, passed
        // over to avoid dividing by zero.
        if (left <= len && len > 0.0f) return glm::mix(prev, p, left / len);
        left -= len;
        prev = p;
    }
    return points.back();
}

Tween Path(const Object& target, Getter<glm::vec3> getter, Setter<glm::vec3> setter, std::vector<glm::vec3> points,
           double seconds) {
    // Must be read before `points` is moved into the curve below.
    const glm::vec3 end = points.empty() ? glm::vec3(0.0f) : points.back();
    return Run<glm::vec3>(target, std::move(getter), std::move(setter), end, seconds,
                          [points = std::move(points)](const glm::vec3& from, const glm::vec3&, float e) {
                              return PathPoint(from, points, e);
                          });
}

Sequence MakeSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    Engine::Get().tweens().Add(core);
    return Sequence(core);
}

int Kill(const Object& target, bool complete) { return Engine::Get().tweens().Kill(target, complete); }

}  // namespace engine::tween
