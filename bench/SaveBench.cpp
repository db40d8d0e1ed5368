// One save of the player's record as the game makes it (temporary file written, synced,
// renamed over the save, folder synced) on the disk holding the temporary folder. A
// save's cost is mostly the disk's, so the tail matters: the counters give the median,
// the 99th percentile and the slowest of the saves timed.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "engine/platform/AtomicFile.h"
#include "game/data/UserDataJson.h"

namespace {

void BM_SaveRecord(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("cb-save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / "UserInfo.json";
    game::UserData record;
    record.CurLevel = 42;
    record.CoinNum = 123456;
    record.CurrentLanguage = "English";

    std::vector<double> ms;
    for (auto _ : state) {
        ++record.CoinNum;  // a new record each time, as a real save is
        const std::string text = game::UserDataJson::Write(record);
        const auto start = std::chrono::steady_clock::now();
        const auto result = engine::AtomicFile::Write(path, text);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!result) state.SkipWithError(result.error.c_str());
    }
    std::filesystem::remove_all(dir);
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))]; };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.back();
}
BENCHMARK(BM_SaveRecord)->Iterations(1000)->Unit(benchmark::kMillisecond);

// Reading the record back, as every start does.
void BM_ReadRecord(benchmark::State& state) {
    game::UserData record;
    record.CurLevel = 42;
    record.CurrentLanguage = "English";
    const std::string text = game::UserDataJson::Write(record);
    for (auto _ : state) benchmark::DoNotOptimize(game::UserDataJson::Read(text));
}
BENCHMARK(BM_ReadRecord);

}  // namespace

BENCHMARK_MAIN();
