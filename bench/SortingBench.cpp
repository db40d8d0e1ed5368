// The hand-out that runs when a tray lands, on its largest pool: a full centre tray and
// four full neighbours, thirty figures of five kinds spread over all of them.
#include <benchmark/benchmark.h>

#include "game/board/Sorting.h"

using game::DrinkType;
using game::SortInput;
using game::SortTray;

namespace {

SortInput LargestPool() {
    auto tray = [](std::initializer_list<int> kinds) {
        std::vector<DrinkType> figures;
        for (int k : kinds) figures.push_back(static_cast<DrinkType>(k));
        return SortTray::Of(std::move(figures));
    };
    SortInput input;
    input.center = tray({0, 1, 2, 3, 4, 0});
    input.neighbours = {tray({1, 1, 2, 0, 3, 4}), tray({2, 2, 3, 1, 0, 4}), tray({3, 3, 4, 2, 1, 0}),
                        tray({4, 4, 0, 3, 2, 1})};
    return input;
}

void BM_ClassifyLargestPool(benchmark::State& state) {
    const SortInput input = LargestPool();
    for (auto _ : state) benchmark::DoNotOptimize(game::Sorting::Classify(input));
}
BENCHMARK(BM_ClassifyLargestPool);

}  // namespace

BENCHMARK_MAIN();
