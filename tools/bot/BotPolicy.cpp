/*
 * Picks one drop from the bot's view according to its policy. Strong hands the whole choice to
 * BotMoveChooser. The other two take the possible drops from BotMoveChooser::Moves and draw one
 * with the seeded generator, Casual after narrowing the list to the drops with the highest
 * affinity. The generator is the only state that changes between calls, so a repeated game needs
 * the same calls in the same order.
 */
#include "tools/bot/BotPolicy.h"

#include <algorithm>
#include <vector>

namespace game::tools {
namespace {

const BotDeskTray* DeskTray(const BotView& view, int id) {
    for (const BotDeskTray& tray : view.desk)
        if (tray.id == id) return &tray;
    return nullptr;
}

// Figures beside `cell` of a kind among `figures`; `skip` is a cell not to count (the
// pair's other half, still empty).
int SharedBeside(const BotView& view, GridIndex cell, const std::vector<DrinkType>& figures, GridIndex skip) {
    // Each neighbouring figure counts once, however often its kind is repeated in the dropped
    // tray: A, A, C dropped beside a tray of A, A, B gives 2.
    int shared = 0;
    for (const GridIndex n : {GridIndex{cell.row, cell.column + 1}, GridIndex{cell.row + 1, cell.column},
                              GridIndex{cell.row, cell.column - 1}, GridIndex{cell.row - 1, cell.column}}) {
        if (n.row < 0 || n.row >= BotView::kRows || n.column < 0 || n.column >= BotView::kColumns || n == skip)
            continue;
        const BotCell& neighbour = view.at(n);
        if (!neighbour.tray) continue;
        for (DrinkType kind : neighbour.tray->figures)
            shared += std::find(figures.begin(), figures.end(), kind) != figures.end();
    }
    return shared;
}

}  // namespace

std::optional<BotPolicy> ParseBotPolicy(std::string_view name) {
    if (name == "strong") return BotPolicy::Strong;
    if (name == "casual") return BotPolicy::Casual;
    if (name == "random") return BotPolicy::Random;
    return std::nullopt;
}

std::string BotPolicyName(BotPolicy policy) {
    switch (policy) {
        case BotPolicy::Strong: return "strong";
        case BotPolicy::Casual: return "casual";
        case BotPolicy::Random: break;
    }
    return "random";
}

BotPolicyChooser::BotPolicyChooser(BotPolicy policy, std::uint32_t seed) : policy_(policy), random_(seed) {}

int BotPolicyChooser::Affinity(const BotView& view, const BotMove& move) {
    const BotDeskTray* tray = DeskTray(view, move.trayId);
    if (!tray) return 0;
    // No neighbour can be {-1, -1}, so a single tray skips nothing.
    if (move.partnerId < 0) return SharedBeside(view, move.cell, tray->figures, {-1, -1});
    const GridIndex below{move.cell.row + 1, move.cell.column};
    const BotDeskTray* lower = DeskTray(view, move.partnerId);
    return SharedBeside(view, move.cell, tray->figures, below) +
           (lower ? SharedBeside(view, below, lower->figures, move.cell) : 0);
}

std::optional<BotMove> BotPolicyChooser::Choose(const BotView& view) {
    if (policy_ == BotPolicy::Strong) return BotMoveChooser::Choose(view);
    const std::vector<BotMove> moves = BotMoveChooser::Moves(view);
    if (moves.empty()) return std::nullopt;
    std::vector<BotMove> picks = moves;
    if (policy_ == BotPolicy::Casual) {
        // Starts below the lowest affinity, 0, so the first move enters picks even when nothing
        // matches. Affinities 0, 2, 1, 2 leave the second and fourth moves.
        int best = -1;
        picks.clear();
        for (const BotMove& move : moves) {
            const int affinity = Affinity(view, move);
            if (affinity > best) {
                best = affinity;
                picks.clear();
            }
            if (affinity == best) picks.push_back(move);
        }
    }
    // The bounds are inclusive, and picks must not be empty here or size() - 1 would wrap round.
    std::uniform_int_distribution<size_t> pick(0, picks.size() - 1);
    return picks[pick(random_)];
}

}  // namespace game::tools
