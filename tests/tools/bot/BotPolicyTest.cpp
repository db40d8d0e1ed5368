#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tools/bot/BotPolicy.h"

namespace {

using game::DrinkType;
using game::GridIndex;
using game::SortTray;
using game::TrayType;
using game::tools::BotMove;
using game::tools::BotMoveChooser;
using game::tools::BotPolicy;
using game::tools::BotPolicyChooser;
using game::tools::BotView;

constexpr DrinkType A = DrinkType::Udon;
constexpr DrinkType B = DrinkType::Gigi;
constexpr DrinkType C = DrinkType::Melon;

void Put(BotView& view, GridIndex cell, std::vector<DrinkType> figures) {
    view.at(cell).tray = SortTray::Of(std::move(figures));
}

// The drops `policy` makes on `view` over 40 seeds.
std::set<std::pair<int, std::pair<int, int>>> Choices(BotPolicy policy, const BotView& view) {
    std::set<std::pair<int, std::pair<int, int>>> seen;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const auto move = BotPolicyChooser(policy, seed).Choose(view);
        EXPECT_TRUE(move);
        if (move) seen.insert({move->trayId, {move->cell.row, move->cell.column}});
    }
    return seen;
}

TEST(BotPolicyTest, NamesReadBack) {
    for (BotPolicy p : {BotPolicy::Strong, BotPolicy::Casual, BotPolicy::Random})
        EXPECT_EQ(game::tools::ParseBotPolicy(game::tools::BotPolicyName(p)), p);
    EXPECT_FALSE(game::tools::ParseBotPolicy("Casual"));
}

// The casual player drops where the most neighbouring figures share a kind with its
// tray, whichever of those cells at random, and looks no further.
TEST(BotPolicyTest, TheCasualPlayerDropsBesideTheMostFiguresOfItsKinds) {
    BotView view;
    Put(view, {0, 0}, {A, A, B});  // beside (0,1) and (1,0): two A each
    Put(view, {3, 3}, {A});        // beside (2,3), (3,2), (4,3): one A each
    Put(view, {5, 0}, {C, C, C});
    view.desk = {{0, TrayType::One, {A}}, {1, TrayType::One, {C}}};
    const auto choices = Choices(BotPolicy::Casual, view);
    // Tray 1 (C) beside the three C at (5,0) shares 3: the most of all.
    EXPECT_EQ(choices, (std::set<std::pair<int, std::pair<int, int>>>{{1, {4, 0}}, {1, {5, 1}}}));
    EXPECT_EQ(BotPolicyChooser::Affinity(view, BotMove{0, -1, {0, 1}}), 2);
    EXPECT_EQ(BotPolicyChooser::Affinity(view, BotMove{0, -1, {2, 3}}), 1);
}

// A pair counts what lies beside both its cells.
TEST(BotPolicyTest, APairsLikingCountsBothHalves) {
    BotView view;
    Put(view, {1, 0}, {B, B});
    Put(view, {2, 1}, {A});
    view.desk = {{0, TrayType::TwoTwo, {A, B}}, {1, TrayType::TwoOne, {A, B}}};
    // Upper half on (2,0): the two B above it and the A beside it; lower half on (3,0):
    // nothing beside it but its partner, which does not count.
    EXPECT_EQ(BotPolicyChooser::Affinity(view, BotMove{0, 1, {2, 0}}), 3);
    // Upper half on (0,1): nothing beside it (its partner below does not count); lower half
    // on (1,1): the two B at (1,0) and the A at (2,1).
    EXPECT_EQ(BotPolicyChooser::Affinity(view, BotMove{0, 1, {0, 1}}), 3);
    EXPECT_EQ(BotPolicyChooser::Affinity(view, BotMove{0, 1, {4, 3}}), 0);
}

TEST(BotPolicyTest, TheRandomPlayerMakesAnyDropTheBenchAllows) {
    BotView view;
    Put(view, {0, 0}, {A, A, B});
    view.desk = {{0, TrayType::One, {A}}, {1, TrayType::One, {B}}};
    const auto moves = BotMoveChooser::Moves(view);
    const auto choices = Choices(BotPolicy::Random, view);
    EXPECT_GT(choices.size(), 10u);
    for (const auto& [tray, cell] : choices)
        EXPECT_TRUE(std::any_of(moves.begin(), moves.end(), [&](const BotMove& m) {
            return m.trayId == tray && m.cell == GridIndex{cell.first, cell.second};
        }));
}

TEST(BotPolicyTest, TheStrongPlayerIsTheBalancingBot) {
    BotView view;
    Put(view, {2, 1}, {A, A, A, A});
    view.desk = {{0, TrayType::One, {B, C}}, {1, TrayType::One, {A, A}}};
    EXPECT_EQ(BotPolicyChooser(BotPolicy::Strong, 7).Choose(view), BotMoveChooser::Choose(view));
    // Nothing to drop: no choice.
    BotView empty;
    EXPECT_FALSE(BotPolicyChooser(BotPolicy::Casual, 1).Choose(empty));
}

}  // namespace
