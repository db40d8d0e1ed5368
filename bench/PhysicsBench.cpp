// Per-frame physics cost on a board-sized scene: a 6 x 4 grid of cells, a tray on each,
// a drag surface, and (for contacts) one flying trigger. Scales with the cell count.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlaneCollider.h"

using namespace engine;

namespace {

// Cells stand 1.2 apart and are 1.1 wide, so neighbouring boxes keep a gap of 0.1. The objects are
// created without naming an engine, so the caller constructs its Engine first.
void BuildBoard(int rows, int columns) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            GameObject* cell = GameObject::Create("cell");
            cell->SetLayer(Layers::Grid);
            cell->transform().SetPosition({1.2f * float(c), 0.0f, 1.2f * float(r)});
            cell->AddComponent<BoxCollider>()->SetSize({1.1f, 0.2f, 1.1f});
            GameObject* tray = GameObject::Create("tray");
            tray->transform().SetPosition({1.2f * float(c), 0.4f, 1.2f * float(r)});
            tray->AddComponent<BoxCollider>()->SetSize({1.0f, 0.4f, 1.0f});
        }
    GameObject* surface = GameObject::Create("surface");
    surface->SetLayer(Layers::Ray);
    surface->transform().SetPosition({0, 1, 0});
    surface->AddComponent<PlaneCollider>()->SetInfinite(true);
}

void BM_RaycastDownToGrid(benchmark::State& state) {
    Engine e;
    BuildBoard(static_cast<int>(state.range(0)), 4);
    const LayerMask grid = LayerMask::Get({"Grid"});
    // The ray falls on row 2, column 2 (2 * 1.2 = 2.4), through the surface at height 1 and the
    // tray; the mask leaves just the cells to hit.
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast(Ray({2.4f, 3, 2.4f}, {0, -1, 0}), Physics::kInfinity, grid));
}
// The argument is the number of rows: 24 cells, then 96.
BENCHMARK(BM_RaycastDownToGrid)->Arg(6)->Arg(24);

void BM_StepContactsWithFlyingTrigger(benchmark::State& state) {
    Engine e;
    BuildBoard(static_cast<int>(state.range(0)), 4);
    GameObject* rocket = GameObject::Create("rocket");
    auto* trigger = rocket->AddComponent<BoxCollider>();
    trigger->SetTrigger(true);
    float z = -2.0f;
    for (auto _ : state) {
        // Flies along column 1 from -2 to just past 8, then starts over. The sixth row is centred
        // at z = 6, so six rows are crossed whole, 24 only at the near end.
        z = z > 8.0f ? -2.0f : z + 0.3f;
        rocket->transform().SetPosition({1.2f, 0, z});
        e.physics().StepContacts();
    }
}
BENCHMARK(BM_StepContactsWithFlyingTrigger)->Arg(6)->Arg(24);

}  // namespace

BENCHMARK_MAIN();
