#pragma once
// A set of layers as a bit mask (bit n set = layer n included), the filter of ray casts
// and cameras. Built from layer names, e.g. LayerMask::Get({"Ray", "Grid"}).
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : value_(bits) {}

    // The layers with these names; an unknown name is left out with a warning.
    static LayerMask Get(std::initializer_list<std::string_view> names);
    static constexpr LayerMask Everything() { return LayerMask(~uint32_t{0}); }
    static constexpr LayerMask Nothing() { return LayerMask(0); }
    // Exactly one layer; empty for a number outside 0..31.
    static constexpr LayerMask Only(int layer) {
        return (layer >= 0 && layer < 32) ? LayerMask(uint32_t{1} << layer) : LayerMask();
    }

    constexpr uint32_t value() const { return value_; }
    constexpr bool Contains(int layer) const { return (value_ & Only(layer).value_) != 0; }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value_ | o.value_); }
    constexpr LayerMask operator~() const { return LayerMask(~value_); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    uint32_t value_ = 0;
};

}  // namespace engine
