#include "game/board/Sorting.h"

#include <map>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace game {
namespace {

// Figures are written as letters: A..G are the kinds 0..6 (A < B < C ...), K is the key.
DrinkType Kind(char c) { return c == 'K' ? DrinkType::Key : static_cast<DrinkType>(c - 'A'); }

std::vector<DrinkType> Kinds(const std::string& letters) {
    std::vector<DrinkType> out;
    for (char c : letters) out.push_back(Kind(c));
    return out;
}

std::string Letters(const std::vector<DrinkType>& kinds) {
    std::string out;
    for (DrinkType k : kinds) out += k == DrinkType::Key ? 'K' : static_cast<char>('A' + static_cast<int>(k));
    return out;
}

// "AAB" is a tray laid out with those figures; "AB/ABK" a tray whose kind list still names
// a kind it no longer holds.
SortTray Tray(const std::string& spec) {
    const auto slash = spec.find('/');
    if (slash == std::string::npos) return SortTray::Of(Kinds(spec));
    return SortTray{Kinds(spec.substr(0, slash)), Kinds(spec.substr(slash + 1))};
}

struct BoardCase {
    const char* name;
    std::string center;
    std::vector<std::string> neighbours;  // right, below, left, above (only those present)
    bool relayout;
    std::string centerAfter;
    std::vector<std::string> neighboursAfter;
};

void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.name; }

class SortingTable : public testing::TestWithParam<BoardCase> {};

TEST_P(SortingTable, HandsOutFiguresAsExpected) {
    const BoardCase& c = GetParam();
    SortInput input{Tray(c.center), {}};
    for (const auto& n : c.neighbours) input.neighbours.push_back(Tray(n));

    const SortOutcome out = Sorting::Classify(input);

    EXPECT_EQ(out.relayout, c.relayout);
    EXPECT_EQ(Letters(out.center.Figures()), c.centerAfter);
    ASSERT_EQ(out.neighbours.size(), c.neighboursAfter.size());
    for (size_t i = 0; i < c.neighboursAfter.size(); ++i)
        EXPECT_EQ(Letters(out.neighbours[i].Figures()), c.neighboursAfter[i]) << "neighbour " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SortingTable,
    testing::Values(
        BoardCase{"NeighbourHoldingMoreTakesAll", "AA", {"AAA"}, true, "", {"AAAAA"}},
        BoardCase{"CentreTakesItsKindNeighbourKeepsRest", "AAAA", {"BBA"}, true, "AAAAA", {"BB"}},
        BoardCase{"CountOrderLastTrayCollectsRest", "AAAAAB", {"AAAACC"}, true, "AAAAAA", {"CCAAAB"}},
        BoardCase{"NoSharedKindChangesNothing", "AB", {"CC"}, false, "AB", {"CC"}},
        BoardCase{"NoNeighbourChangesNothing", "AAB", {}, false, "AAB", {}},
        // The neighbour below shares nothing: its list stays, yet the board is laid out.
        BoardCase{"NonSharingNeighbourStaysOutOfPool", "AA", {"AAA", "CC"}, true, "", {"AAAAA", "CC"}},
        BoardCase{"TieBetweenNeighboursGoesToEarlierInPool", "A", {"AB", "AC"}, true, "C", {"AAA", "B"}},
        BoardCase{"TieBetweenCentreAndNeighbourGoesToNeighbour", "AA", {"AAB"}, true, "B", {"AAAA"}},
        // Six B keep the discovery order (centre kind A first, R holds most A) ...
        BoardCase{"SixOfAKindKeepDiscoveryOrder", "AAB", {"AAABBB", "BB"}, true, "", {"AAAAA", "BBBBBB"}},
        // ... seven B force the count order (B first; R holds most B).
        BoardCase{"SevenOfAKindForceCountOrder", "AAB", {"AAABBB", "BBB"}, true, "AAAAA", {"BBBBBB", "B"}},
        // Three kinds on two trays: count order serves C (three) before the centre's kinds.
        BoardCase{"MoreKindsThanTraysUseCountOrder", "AB", {"CCCB"}, true, "BAB", {"CCC"}},
        BoardCase{"SingleKindSixPerTrayMostHoldingFirst", "AAA", {"AAAA"}, true, "A", {"AAAAAA"}},
        BoardCase{"SingleKindLeftoverTrayEndsEmpty", "AA", {"AAAA", "AAA"}, true, "", {"AAAAAA", "AAA"}},
        // The centre still lists a key it lost: in discovery order nobody holds K, so the
        // first pool tray (below) takes the key's empty hand-out and its B moves on.
        BoardCase{"KindListedButNotHeldEmptiesFirstPoolTray", "A/AK", {"A", "B/BK"}, true, "B", {"AA", ""}},
        // In count order such a kind is dropped.
        BoardCase{"KindListedButNotHeldDroppedInCountOrder", "BB/BK", {"C/KC"}, true, "BB", {"C"}},
        // The last tray would collect seven: it keeps the six of the most numerous kinds
        // and the surplus goes to the served tray with room.
        BoardCase{"SurplusOfLastTrayGoesToServedTray", "ABCDEF", {"AGGGGG"}, true, "AABCDE", {"GGGGGF"}},
        BoardCase{"SurplusSpreadsByMostRoomEarliestServedFirst", "ABCDEF", {"AGGGGG", "BKKKKK"}, true, "AABBCD",
                  {"GGGGGE", "KKKKKF"}},
        // Once the second pass has served each leftover kind, seven A are still left with
        // two trays to take them: the pass goes round again instead of dropping them.
        BoardCase{"SecondPassGoesRoundWhileFiguresRemain", "AAAAAB", {"AAAA", "AAAA", "AAA", "AAA"}, true, "AAAAAA",
                  {"B", "AAAAAA", "AAAAAA", "A"}}),
    [](const testing::TestParamInfo<BoardCase>& info) { return std::string(info.param.name); });

TEST(Sorting, ReportsWhereEachFigureCameFrom) {
    // Centre takes R's A (position 2) and its own four; R keeps its two B.
    const SortOutcome out = Sorting::Classify({Tray("AAAA"), {Tray("BBA")}});
    ASSERT_EQ(out.center.figures.size(), 5u);
    EXPECT_EQ(out.center.figures[0], (SortedFigure{DrinkType::Udon, 0, 2}));
    EXPECT_EQ(out.center.figures[4], (SortedFigure{DrinkType::Udon, Sorting::kCenter, 3}));
    EXPECT_EQ(out.neighbours[0].figures[1], (SortedFigure{DrinkType::Gigi, 0, 1}));
}

TEST(Sorting, OutcomeTellsWhichTraysClearAndWhichEmpty) {
    const SortOutcome out = Sorting::Classify({Tray("AAAAAB"), {Tray("AAAACC")}});
    EXPECT_TRUE(out.center.Clears());
    EXPECT_FALSE(out.neighbours[0].Clears());
    EXPECT_EQ(Letters(out.neighbours[0].Kinds()), "ACB");  // A three, C two, B one

    const SortOutcome emptied = Sorting::Classify({Tray("AA"), {Tray("AAA")}});
    EXPECT_TRUE(emptied.center.Empties());
    EXPECT_FALSE(SortedTray{}.Clears());
}

TEST(Sorting, KindOrderMostNumerousFirstTiesBySmallerValue) {
    EXPECT_EQ(Letters(Sorting::KindOrder(Kinds("BAB"))), "BA");
    EXPECT_EQ(Letters(Sorting::KindOrder(Kinds("BA"))), "AB");
    EXPECT_EQ(Letters(Sorting::KindOrder(Kinds("KCCA"))), "CAK");
    EXPECT_EQ(Letters(Sorting::SortByCount(Kinds("AC"), Kinds("CCBA"))), "CA");
}

TEST(Sorting, MostHoldingPrefersStrictlyMoreThenEarliest) {
    const auto a = Kinds("AB"), b = Kinds("AAB"), c = Kinds("AAB");
    EXPECT_EQ(Sorting::MostHolding(DrinkType::Udon, {&a, &b, &c}), 1);
    EXPECT_EQ(Sorting::MostHolding(DrinkType::Key, {&a, &b, &c}), 0);
    EXPECT_EQ(Sorting::MostHolding(DrinkType::Key, {}), -1);
}

// Random boards of a few kinds, so that trays often share; now and then a tray's kind
// list still names a key it has lost.
SortInput RandomBoard(std::mt19937& rng) {
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const int kindsInPlay = 2 + pick(6);
    auto randomTray = [&](int minFigures) {
        std::vector<DrinkType> figures;
        const int count = minFigures + pick(7 - minFigures);
        for (int i = 0; i < count; ++i) figures.push_back(static_cast<DrinkType>(pick(kindsInPlay)));
        SortTray tray = SortTray::Of(figures);
        if (pick(8) == 0) tray.kinds.push_back(DrinkType::Key);
        return tray;
    };
    SortInput input{randomTray(1), {}};
    const int neighbours = pick(5);
    for (int i = 0; i < neighbours; ++i) input.neighbours.push_back(randomTray(1));
    return input;
}

TEST(Sorting, RandomBoardsConserveFiguresAndKeepTraysWithinSix) {
    std::mt19937 rng(20261222);
    int relaidOut = 0;
    for (int round = 0; round < 10000; ++round) {
        const SortInput input = RandomBoard(rng);
        const SortOutcome out = Sorting::Classify(input);
        ASSERT_EQ(out.neighbours.size(), input.neighbours.size());

        std::vector<const SortedTray*> trays{&out.center};
        for (const auto& n : out.neighbours) trays.push_back(&n);
        std::map<std::pair<int, int>, int> seen;
        for (const SortedTray* t : trays) {
            ASSERT_LE(t->figures.size(), Sorting::kTrayCapacity) << "round " << round;
            for (const SortedFigure& f : t->figures) {
                const SortTray& from = f.fromTray == Sorting::kCenter
                                           ? input.center
                                           : input.neighbours.at(static_cast<size_t>(f.fromTray));
                ASSERT_EQ(from.figures.at(static_cast<size_t>(f.fromPosition)), f.kind) << "round " << round;
                ++seen[{f.fromTray, f.fromPosition}];
            }
        }
        size_t total = input.center.figures.size();
        for (const auto& n : input.neighbours) total += n.figures.size();
        ASSERT_EQ(seen.size(), total) << "round " << round << ": a figure was lost";
        for (const auto& [where, times] : seen) ASSERT_EQ(times, 1) << "round " << round << ": figure in two trays";

        if (!out.relayout) {
            ASSERT_EQ(out.center.Figures(), input.center.figures);
            for (size_t i = 0; i < input.neighbours.size(); ++i)
                ASSERT_EQ(out.neighbours[i].Figures(), input.neighbours[i].figures);
        } else {
            ++relaidOut;
        }
    }
    EXPECT_GT(relaidOut, 2500);  // the generator really exercises the hand-out
}

}  // namespace
}  // namespace game
