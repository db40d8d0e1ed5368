#pragma once
// BotPolicy: the player a bot stands for when it chooses its drops.
// - Strong: the balancing bot (BotMoveChooser: scores every drop with the game's own
//   hand-out and plays two drops ahead).
// - Casual: the reference casual player: the drop whose cell (both cells for a pair) has
//   the most neighbouring figures sharing a kind with the tray, ties broken at random; no
//   look-ahead.
// - Random: any drop the bench allows, at random.
// None of them uses a prop, and each declines the revive.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "tools/bot/BotMoveChooser.h"

namespace game::tools {

enum class BotPolicy { Strong, Casual, Random };

// "strong", "casual", "random"; nothing for another name.
std::optional<BotPolicy> ParseBotPolicy(std::string_view name);
std::string BotPolicyName(BotPolicy policy);

class BotPolicyChooser {
public:
    // `seed` drives the ties and the random player; the same seed and views give the
    // same drops.
    BotPolicyChooser(BotPolicy policy, std::uint32_t seed);

    // The drop this player makes, or nothing when none is possible.
    std::optional<BotMove> Choose(const BotView& view);

    // The casual player's liking for `move`: the figures in the trays beside its cell
    // (beside both cells for a pair) that share a kind with the tray dropped there.
    static int Affinity(const BotView& view, const BotMove& move);

private:
    BotPolicy policy_;
    std::mt19937 random_;
};

}  // namespace game::tools
