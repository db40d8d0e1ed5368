/*
 * Turns weights into running sums and picks the index whose sum first reaches a draw.
 */
#include "game/data/EnumSelector.h"

namespace game {

void EnumSelector::Init(const std::vector<float>* rates) {
    if (!rates) return;
    _stateRates.clear();
    float sum = 0.0f;
    for (size_t i = 0; i < rates->size(); ++i) {
        sum += (*rates)[i];
        _stateRates.emplace_back(static_cast<int>(i), sum);
    }
}

int EnumSelector::GetRandomEnum() const { return PickAt(engine::Random::Value()); }

// Weights 0.25, 0.5, 0.25 give sums 0.25, 0.75, 1, so r = 0.5 picks index 1.
int EnumSelector::PickAt(float r) const {
    if (_stateRates.empty()) return -1;
    for (const auto& [index, cumulative] : _stateRates)
        if (cumulative >= r) return index;
    return _stateRates.back().first;
}

}  // namespace game
