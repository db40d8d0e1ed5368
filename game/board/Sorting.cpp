#include "game/board/Sorting.h"

#include <algorithm>
#include <optional>

namespace game {
namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::vector<DrinkType> KindsOf(const std::vector<SortedFigure>& figures) {
    std::vector<DrinkType> kinds;
    kinds.reserve(figures.size());
    for (const SortedFigure& f : figures) kinds.push_back(f.kind);
    return kinds;
}

// The figures grouped by kind in KindOrder, each group keeping its list order.
std::vector<SortedFigure> GroupedByCount(std::vector<SortedFigure> figures) {
    const std::vector<DrinkType> order = Sorting::KindOrder(KindsOf(figures));
    auto rank = [&](DrinkType k) { return std::find(order.begin(), order.end(), k) - order.begin(); };
    std::stable_sort(figures.begin(), figures.end(),
                     [&](const SortedFigure& a, const SortedFigure& b) { return rank(a.kind) < rank(b.kind); });
    return figures;
}

// One hand-out: the trays taking part, the figures not yet handed out, and the lists
// given so far. Trays are named by their input index (Sorting::kCenter for the centre).
class HandOut {
public:
    HandOut(const SortInput& input, std::vector<int> pool, size_t figureCount)
        : input_(input), pool_(std::move(pool)), given_(input.neighbours.size() + 1) {
        left_.reserve(figureCount);
        served_.reserve(pool_.size());
        for (int t : pool_) {
            const auto& figures = Tray(t).figures;
            for (size_t i = 0; i < figures.size(); ++i)
                left_.push_back({figures[i], t, static_cast<int>(i)});
        }
    }

    bool Done() const { return left_.empty(); }
    size_t PoolSize() const { return pool_.size(); }
    // Kinds of the figures not yet handed out, each once, in order of first appearance.
    std::vector<DrinkType> LeftKinds() const {
        std::vector<DrinkType> kinds;
        for (const SortedFigure& f : left_)
            if (!Contains(kinds, f.kind)) kinds.push_back(f.kind);
        return kinds;
    }

    // The pool tray holding most of `kind` takes up to six of them, in hand-out order,
    // and leaves the pool. False when the pool is already used up.
    bool Serve(DrinkType kind) {
        std::vector<const std::vector<DrinkType>*> lists;
        lists.reserve(pool_.size());
        for (int t : pool_) lists.push_back(&Tray(t).figures);
        const int best = Sorting::MostHolding(kind, lists);
        if (best < 0) return false;
        const int tray = pool_[static_cast<size_t>(best)];
        std::vector<SortedFigure> taken;
        taken.reserve(Sorting::kTrayCapacity);
        for (auto it = left_.begin(); it != left_.end() && taken.size() < Sorting::kTrayCapacity;) {
            if (it->kind == kind) {
                taken.push_back(*it);
                it = left_.erase(it);
            } else {
                ++it;
            }
        }
        Give(tray, std::move(taken));
        return true;
    }

    bool HasLeft(DrinkType kind) const {
        return std::any_of(left_.begin(), left_.end(), [&](const SortedFigure& f) { return f.kind == kind; });
    }

    // Every tray still in the pool gets an empty list.
    void EmptyPool() {
        while (!pool_.empty()) Give(pool_.front(), {});
    }

    // The last pool tray collects every figure left. When they are more than six it
    // takes the six of the most numerous kinds and the rest goes to the trays already
    // served, kind by kind, each time to the tray with most room.
    void LastTakesAll() {
        const int tray = pool_.front();
        if (left_.size() <= Sorting::kTrayCapacity) {
            Give(tray, std::move(left_));
            left_.clear();
            return;
        }
        std::vector<SortedFigure> grouped = GroupedByCount(std::move(left_));
        left_.clear();
        Give(tray, {grouped.begin(), grouped.begin() + Sorting::kTrayCapacity});
        Spill({grouped.begin() + Sorting::kTrayCapacity, grouped.end()});
    }

    // Figures still left when no pool tray remains (only for trays given over capacity).
    void SpillLeft() {
        Spill(GroupedByCount(std::move(left_)));
        left_.clear();
    }

    // The list given to `tray`, taken out of the hand-out; nothing for a tray never served.
    std::optional<std::vector<SortedFigure>> TakeList(int tray) {
        if (!Contains(served_, tray)) return std::nullopt;
        return std::move(Given(tray));
    }

private:
    const SortTray& Tray(int t) const {
        return t == Sorting::kCenter ? input_.center : input_.neighbours[static_cast<size_t>(t)];
    }

    std::vector<SortedFigure>& Given(int tray) { return given_[static_cast<size_t>(tray + 1)]; }

    void Give(int tray, std::vector<SortedFigure> figures) {
        pool_.erase(std::find(pool_.begin(), pool_.end(), tray));
        served_.push_back(tray);
        Given(tray) = std::move(figures);
    }

    // Each kind's figures go to the served tray with most room (earliest served on a tie),
    // moving on to the next such tray when that one is full.
    void Spill(const std::vector<SortedFigure>& surplus) {
        std::vector<SortedFigure>* target = nullptr;
        for (const SortedFigure& f : surplus) {
            const bool keep = target && target->size() < Sorting::kTrayCapacity && target->back().kind == f.kind;
            if (!keep) target = MostRoom();
            target->push_back(f);
        }
    }

    std::vector<SortedFigure>* MostRoom() {
        std::vector<SortedFigure>* best = nullptr;
        for (int t : served_) {
            auto& list = Given(t);
            if (list.size() < Sorting::kTrayCapacity && (!best || list.size() < best->size())) best = &list;
        }
        // Only input trays over capacity can leave no room; the figure is kept all the same.
        return best ? best : &Given(served_.back());
    }

    const SortInput& input_;
    std::vector<int> pool_;
    std::vector<SortedFigure> left_;
    std::vector<int> served_;
    std::vector<std::vector<SortedFigure>> given_;  // by tray index + 1 (the centre first)
};

SortedTray Unchanged(const SortTray& tray, int index) {
    SortedTray out;
    out.figures.reserve(tray.figures.size());
    for (size_t i = 0; i < tray.figures.size(); ++i)
        out.figures.push_back({tray.figures[i], index, static_cast<int>(i)});
    return out;
}

// Serves the kinds of `order` one after another (the first pass, and each second pass).
// Returns true once the hand-out is finished.
bool ServeInOrder(HandOut& handOut, const std::vector<DrinkType>& order, bool singleKind) {
    for (DrinkType kind : order) {
        if (!handOut.Serve(kind)) return false;
        if (handOut.Done()) {
            handOut.EmptyPool();
            return true;
        }
        // A single kind keeps being served six at a time until it is all handed out.
        while (singleKind && !handOut.Done() && handOut.PoolSize() > 0 && handOut.HasLeft(kind)) {
            handOut.Serve(kind);
            if (handOut.Done()) handOut.EmptyPool();
        }
        if (handOut.PoolSize() == 1) {
            handOut.LastTakesAll();
            return true;
        }
        if (handOut.Done()) return true;
    }
    return false;
}

}  // namespace

SortTray SortTray::Of(std::vector<DrinkType> figures) {
    SortTray tray;
    tray.kinds = Sorting::KindOrder(figures);
    tray.figures = std::move(figures);
    return tray;
}

std::vector<DrinkType> SortedTray::Figures() const { return KindsOf(figures); }

std::vector<DrinkType> SortedTray::Kinds() const { return Sorting::KindOrder(Figures()); }

bool SortedTray::Clears() const {
    return figures.size() == Sorting::kTrayCapacity &&
           std::all_of(figures.begin(), figures.end(),
                       [&](const SortedFigure& f) { return f.kind == figures.front().kind; });
}

std::vector<DrinkType> Sorting::KindOrder(const std::vector<DrinkType>& figures) {
    std::vector<std::pair<DrinkType, int>> counts;
    counts.reserve(figures.size());
    for (DrinkType k : figures) {
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == k; });
        if (it == counts.end())
            counts.emplace_back(k, 1);
        else
            ++it->second;
    }
    std::sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        if (a.second != b.second) return a.second > b.second;
        return static_cast<int32_t>(a.first) < static_cast<int32_t>(b.first);
    });
    std::vector<DrinkType> kinds;
    kinds.reserve(counts.size());
    for (const auto& c : counts) kinds.push_back(c.first);
    return kinds;
}

std::vector<DrinkType> Sorting::SortByCount(const std::vector<DrinkType>& types,
                                            const std::vector<DrinkType>& figures) {
    std::vector<DrinkType> kinds;
    for (DrinkType k : KindOrder(figures))
        if (Contains(types, k)) kinds.push_back(k);
    return kinds;
}

int Sorting::MostHolding(DrinkType kind, const std::vector<const std::vector<DrinkType>*>& trays) {
    int best = -1;
    long bestCount = -1;
    for (size_t i = 0; i < trays.size(); ++i) {
        const long count = std::count(trays[i]->begin(), trays[i]->end(), kind);
        if (count > bestCount) {
            best = static_cast<int>(i);
            bestCount = count;
        }
    }
    return best;
}

SortOutcome Sorting::Classify(const SortInput& input) {
    SortOutcome out;
    out.center = Unchanged(input.center, kCenter);
    out.neighbours.reserve(input.neighbours.size());
    for (size_t i = 0; i < input.neighbours.size(); ++i)
        out.neighbours.push_back(Unchanged(input.neighbours[i], static_cast<int>(i)));

    const std::vector<DrinkType>& centerTypes = input.center.kinds;
    const int neighbourCount = static_cast<int>(input.neighbours.size());

    // Centre kinds that neighbours share, once per neighbour holding them.
    std::vector<DrinkType> shared;
    shared.reserve(centerTypes.size() * input.neighbours.size());
    for (DrinkType k : centerTypes)
        for (const SortTray& n : input.neighbours)
            if (Contains(n.kinds, k)) shared.push_back(k);
    if (shared.empty()) return out;
    out.relayout = true;

    // The pool: sharing neighbours in order of the kinds they share, then the centre.
    std::vector<int> pool;
    pool.reserve(input.neighbours.size() + 1);
    for (DrinkType k : shared)
        for (int n = 0; n < neighbourCount; ++n)
            if (Contains(input.neighbours[static_cast<size_t>(n)].kinds, k) && !Contains(pool, n))
                pool.push_back(n);

    // Kinds to hand out: the centre's, then each pool tray's, each kind once.
    std::vector<DrinkType> allTypes;
    auto addKinds = [&](const std::vector<DrinkType>& kinds) {
        for (DrinkType k : kinds)
            if (!Contains(allTypes, k)) allTypes.push_back(k);
    };
    addKinds(centerTypes);
    for (int n : pool) addKinds(input.neighbours[static_cast<size_t>(n)].kinds);

    pool.push_back(kCenter);
    std::vector<DrinkType> poolFigures;
    size_t figureCount = 0;
    for (int t : pool) figureCount += (t == kCenter ? input.center : input.neighbours[static_cast<size_t>(t)]).figures.size();
    poolFigures.reserve(figureCount);
    for (int t : pool) {
        const SortTray& tray = t == kCenter ? input.center : input.neighbours[static_cast<size_t>(t)];
        poolFigures.insert(poolFigures.end(), tray.figures.begin(), tray.figures.end());
    }

    // Discovery order when every kind fits on one tray and there is a tray for each kind;
    // otherwise the most numerous kinds go first.
    bool canFast = true;
    for (DrinkType k : allTypes)
        if (std::count(poolFigures.begin(), poolFigures.end(), k) > static_cast<long>(kTrayCapacity))
            canFast = false;
    const std::vector<DrinkType> order =
        canFast && allTypes.size() <= pool.size() ? allTypes : SortByCount(allTypes, poolFigures);
    const bool singleKind = order.size() == 1;

    HandOut handOut(input, pool, figureCount);
    bool finished = handOut.Done() || ServeInOrder(handOut, order, singleKind);
    // Second pass over the kinds still left. Repeating it (rather than leaving figures in
    // no tray once its kinds are used up) only happens when a kind had more figures left
    // than one tray takes.
    while (!finished && handOut.PoolSize() > 0) finished = ServeInOrder(handOut, handOut.LeftKinds(), singleKind);
    if (!handOut.Done()) handOut.SpillLeft();
    handOut.EmptyPool();

    if (auto list = handOut.TakeList(kCenter)) out.center.figures = std::move(*list);
    for (int n = 0; n < neighbourCount; ++n)
        if (auto list = handOut.TakeList(n)) out.neighbours[static_cast<size_t>(n)].figures = std::move(*list);
    return out;
}

}  // namespace game
