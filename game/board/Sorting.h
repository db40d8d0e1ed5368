#pragma once
// Sorting: the hand-out that runs when a tray lands, as a pure function over kind lists.
//
// When a tray is placed, its figures and those of its neighbouring trays are handed out
// again so that kinds gather on one tray. This class decides the new figure lists from
// nothing but the kinds involved; it knows no scene objects, so the work bench applies
// its answer to real trays and a bot can evaluate moves with the very same rules.
//
// Input: the placed (centre) tray and the trays on its neighbouring cells, in the order
// right, below, left, above (cells without a tray are left out). Each tray gives its
// figures in its current list order and its kind list as last laid out, which may still
// name a kind the tray no longer holds (keys taken away since).
//
// Output: for every tray, the figures it holds afterwards, each figure tagged with the
// tray and position it came from, so a caller can move the actual objects. `relayout`
// says whether the trays are to be laid out again at all; when it is false nothing moves.
//
// Guarantees, for input trays of at most six figures each: every figure ends in exactly
// one tray, no figure is created or lost, and no tray ends with more than six figures.
#include <cstddef>
#include <vector>

#include "game/data/DrinkType.h"

namespace game {

// A tray as the hand-out sees it.
struct SortTray {
    std::vector<DrinkType> figures;  // in the tray's list order
    std::vector<DrinkType> kinds;    // the tray's kind list (most numerous first)

    // A tray whose kind list is up to date with its figures.
    static SortTray Of(std::vector<DrinkType> figures);
};

struct SortInput {
    SortTray center;
    std::vector<SortTray> neighbours;  // right, below, left, above; only cells holding a tray
};

// One figure of a result, with the place it came from.
struct SortedFigure {
    DrinkType kind;
    int fromTray;      // index into SortInput::neighbours, or Sorting::kCenter
    int fromPosition;  // its position in that tray's input list

    friend bool operator==(const SortedFigure&, const SortedFigure&) = default;
};

struct SortedTray {
    std::vector<SortedFigure> figures;

    std::vector<DrinkType> Figures() const;
    // The kind list the tray gets when it is laid out again.
    std::vector<DrinkType> Kinds() const;
    // Six figures of one kind: the tray is cleared when laid out.
    bool Clears() const;
    // No figure left: the tray is removed when laid out.
    bool Empties() const { return figures.empty(); }
};

struct SortOutcome {
    bool relayout = false;  // false: no neighbour shares a kind; nothing changes
    SortedTray center;
    std::vector<SortedTray> neighbours;  // same order as the input
};

class Sorting {
public:
    static constexpr int kCenter = -1;
    static constexpr std::size_t kTrayCapacity = 6;

    // The hand-out for one placement.
    static SortOutcome Classify(const SortInput& input);

    // Distinct kinds of `figures`, most numerous first, ties by smaller kind value.
    static std::vector<DrinkType> KindOrder(const std::vector<DrinkType>& figures);

    // KindOrder of `figures`, keeping only kinds that `types` lists.
    static std::vector<DrinkType> SortByCount(const std::vector<DrinkType>& types,
                                              const std::vector<DrinkType>& figures);

    // Index of the list holding most figures of `kind`; ties and "none holds any" go to
    // the earliest list. -1 for no lists.
    static int MostHolding(DrinkType kind, const std::vector<const std::vector<DrinkType>*>& trays);
};

}  // namespace game
