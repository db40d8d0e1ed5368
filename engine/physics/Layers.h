#pragma once
// The named collision layers. Every GameObject sits on one layer (0..31); ray casts,
// pointer routing and cameras select objects by sets of layers (LayerMask).
// Numbering follows the usual game-engine layout: built-in layers low, the game's own
// from 8 up, so new names slot in without renumbering the existing ones.
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;  // never hit by pointer presses
    static constexpr int UI = 5;
    static constexpr int Ray = 8;   // drag surfaces
    static constexpr int Grid = 9;  // board cells

    // The layer number for a name ("Default", "Ignore Raycast", "UI", "Ray", "Grid"),
    // or -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" for a number outside 0..31 or without a name.
    static std::string LayerToName(int layer);
};

}  // namespace engine
