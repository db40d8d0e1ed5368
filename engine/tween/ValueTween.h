#pragma once
// A tween of one value reached through a getter and a setter (internal; made by the
// factories in Tweens.h). The curve maps (start, end, eased progress) to the value, so
// straight moves, shakes, jumps and paths share the same timing.
#include <functional>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// Values that can be added and scaled: loops can be incremental and ends relative.
template <class T>
concept Additive = !std::is_same_v<T, glm::quat> && requires(T a, float f) {
    { a + a } -> std::convertible_to<T>;
    { a - a } -> std::convertible_to<T>;
    { a * f } -> std::convertible_to<T>;
};

template <class T>
T Interpolate(const T& a, const T& b, float e) {
    if constexpr (std::is_same_v<T, glm::quat>)
        return glm::slerp(a, b, e);
    else
        return a + (b - a) * e;
}

template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Curve = std::function<T(const T& from, const T& end, float eased)>;

    ValueTween(Getter getter, Setter setter, T end, double seconds, Curve curve = {})
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), curve_(std::move(curve)) {
        duration = seconds < 0.0 ? 0.0 : seconds;
        if (!curve_) curve_ = [](const T& a, const T& b, float e) { return Interpolate(a, b, e); };
    }

    void SetRelative(bool on) override { relative_ = on; }

protected:
    void Startup() override {
        from_ = getter_();
        if (relative_) {
            if constexpr (Additive<T>)
                end_ = from_ + end_;
            else if constexpr (std::is_same_v<T, glm::quat>)
                end_ = from_ * end_;
        }
    }

    void Render(int loop, double position) override {
        const float p = duration > 0.0 ? static_cast<float>(position / duration) : 1.0f;
        T value = curve_(from_, end_, EaseValue(ease, p));
        if constexpr (Additive<T>) {
            if (loopType == LoopType::Incremental && loop > 0)
                value = value + (curve_(from_, end_, 1.0f) - curve_(from_, end_, 0.0f)) * static_cast<float>(loop);
        }
        setter_(value);
    }

    void Rewind() override { setter_(from_); }

private:
    Getter getter_;
    Setter setter_;
    T from_{};
    T end_;
    Curve curve_;
    bool relative_ = false;
};

}  // namespace engine::detail
