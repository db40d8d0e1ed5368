#pragma once
// NoisyPlay: a random player's play of a level, as a scenario, from one seed.
//
// The player drops trays of a few kinds on random free cells of a bench without
// obstacles, strikes random cells with the hammer (empty ones too), fires rockets down
// random columns, shuffles the desk and waits for random spells. The
// same seed always makes the same scenario, so a play can be remade from its seed alone.
#include <cstdint>

#include <nlohmann/json.hpp>

namespace game::tools {

class NoisyPlay {
public:
    static constexpr int kMaxLevel = 10;
    static constexpr int kMinSteps = 12;
    static constexpr int kMaxSteps = 40;

    static nlohmann::json Make(std::uint32_t seed);
};

}  // namespace game::tools
