// Start-up cost of synthesizing the game's sounds, one benchmark per sound name.
#include <benchmark/benchmark.h>

#include "content/sound/SoundBank.h"

int main(int argc, char** argv) {
    for (const std::string& name : game::content::SoundBank::Names())
        benchmark::RegisterBenchmark(name.c_str(), [name](benchmark::State& state) {
            for (auto _ : state) benchmark::DoNotOptimize(game::content::SoundBank::Render(name));
        })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
