/*
 * Maps layer numbers to names and back by scanning one small table, so a pair added to that table
 * is known in both directions.
 */
#include "engine/physics/Layers.h"

#include <array>
#include <utility>

namespace engine {

namespace {
constexpr std::array<std::pair<int, std::string_view>, 5> kNames{{
    {Layers::Default, "Default"},
    {Layers::IgnoreRaycast, "Ignore Raycast"},
    {Layers::UI, "UI"},
    {Layers::Ray, "Ray"},
    {Layers::Grid, "Grid"},
}};
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    for (const auto& [layer, n] : kNames)
        if (n == name) return layer;
    // Zero cannot signal failure, since it is the Default layer.
    return -1;
}

std::string Layers::LayerToName(int layer) {
    for (const auto& [l, n] : kNames)
        if (l == layer) return std::string(n);
    return {};
}

}  // namespace engine
