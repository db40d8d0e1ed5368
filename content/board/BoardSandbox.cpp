/*
 * Sets up a scene in which a small controller takes the place of a level. Loading the scene builds
 * the stage and the controller, whose Start runs a task: prepare the bench, put down obstacles and
 * dealt trays, then fill the desk. From then on the trays report back through the controller
 * pointer they were given, which sorts the cell and deals again once all desk places are empty.
 */
#include "content/board/BoardSandbox.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/board/BoardStage.h"
#include "content/board/BoardTemplates.h"
#include "content/level/LevelTemplates.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/board/Grid.h"
#include "game/board/IBoardController.h"
#include "game/board/StuffBase.h"
#include "game/board/TemplateBoardFactory.h"
#include "game/board/Tray.h"
#include "game/board/WorkBench.h"

namespace game::content {
namespace {

// Plays the level's part for the sandbox: sorts where a tray lands and keeps the desk
// supplied.
class SandboxController : public engine::Component, public IBoardController {
public:
    // The desk places, one for each entry of desk_. The height matches the play field's drag
    // surface and z the middle of its desk.
    static constexpr std::array<glm::vec3, 3> kDesk{{{-2.4f, 0.42f, -5.6f}, {0.0f, 0.42f, -5.6f}, {2.4f, 0.42f, -5.6f}}};

    // Null until the bench is ready, so callers must expect that during the first frames.
    WorkBench* GetWorkBench() override { return built_ ? &bench_ : nullptr; }
    bool IsPause() const override { return false; }
    // A dealt tray comes with id -1: its cell is sorted, but the desk count stays as it is.
    void DeskReduce(GridIndex index, int id) override {
        bench_.Classify(index);
        DeskTrayLost(id);
    }
    // Counts tray `id` off the desk; the last one deals three more.
    void DeskTrayLost(int id) override {
        if (id < 0 || id >= static_cast<int>(desk_.size())) return;  // a dealt tray
        // The id names a place, not a tray, so report each loss once: after a refill the same id
        // means the new tray there.
        desk_[static_cast<size_t>(id)].Reset();
        bool empty = true;
        for (const auto& t : desk_) empty = empty && !t;
        if (empty) Deal();
    }
    void OnSomeTypeRemove(DrinkType kind) override { engine::log::Info("sandbox: a group of {} cleared", EnumName(kind)); }
    void OnOpenBox(DrinkType, GridIndex) override {}

    // The task is started and not waited for. Build here is the member, which hides the free
    // function of the same name below.
    void Start() override { Build().Forget(*this); }

private:
    engine::Task<void> Build() {
        // GridAt is used by everything that follows, so the cells have to exist first.
        co_await bench_.Init();
        built_ = true;
        // Boxes at three of their stages: fresh, half worn, one hit from breaking.
        Obstacle("Box", 0, 0, 5);
        Obstacle("Box", 1, 0, 3);
        Obstacle("Box", 0, 1, 1);
        Obstacle("Grass", 3, 3, 1);
        Obstacle("LockBox", 0, 3, 1);
        // Row and column, then the figures' kinds. These cells must differ from each other and
        // from the obstacles' cells above.
        const std::vector<std::pair<GridIndex, std::vector<int>>> dealt{
            {{2, 1}, {0, 0, 0, 1, 1}}, {{3, 1}, {2, 2, 4}}, {{4, 2}, {3, 3, 3, 5, 5, 6}}, {{1, 2}, {1, 6, 7}},
            {{5, 0}, {4, 4, 2}}};
        for (const auto& [index, kinds] : dealt) {
            Tray* tray = MakeTray(kinds, bench_.GridAt(index)->GridPos(), -1);  // dealt: no desk place
            tray->PlaceOn(*bench_.GridAt(index));
        }
        Deal();
    }

    // Overwrites all three references, so it runs only at the start and when the desk is empty.
    // The place's index becomes the tray's id, by which DeskTrayLost finds it again.
    void Deal() {
        for (size_t i = 0; i < desk_.size(); ++i) {
            std::vector<int> kinds;
            const int n = 1 + engine::Random::Range(4);
            for (int k = 0; k < n; ++k) kinds.push_back(engine::Random::Range(7));
            desk_[i] = MakeTray(kinds, kDesk[i], static_cast<int>(i));
        }
    }

    Tray* MakeTray(const std::vector<int>& kinds, glm::vec3 at, int id) {
        Tray* tray = engine::Engine::Get().assets().Load<engine::ObjectTemplate>("Tray")->Instantiate()->GetComponent<Tray>();
        tray->transform().SetPosition(at);
        tray->Init(this, at, kinds, id, TrayType::One);
        return tray;
    }

    // The address does two jobs: it names the template and must also spell a StuffType value, as
    // "LockBox" does, because the parsed result is used unchecked.
    void Obstacle(const char* address, int row, int column, int hits) {
        auto* stuff = engine::Engine::Get().assets().Load<engine::ObjectTemplate>(address)->Instantiate()->GetComponent<StuffBase>();
        Grid* cell = bench_.GridAt({row, column});
        stuff->transform().SetPosition(cell->GridPos());
        stuff->Init(*ParseEnum<StuffType>(address), hits, {row, column});
        cell->SetStuff(stuff);
    }

    WorkBench bench_{std::make_shared<TemplateBoardFactory>()};
    bool built_ = false;
    std::array<engine::Ref<Tray>, 3> desk_;
};

void Build(engine::Scene& scene) {
    BuildBoardStage(scene);
    engine::GameObject::CreateIn(scene, "Sandbox")->AddComponent<SandboxController>();
}

}  // namespace

// The scene loads its pieces by template name, so both sets of templates are registered along with
// it.
void RegisterBoardSandbox(engine::AssetRegistry& assets) {
    RegisterBoardTemplates(assets);
    LevelTemplates::RegisterAll(assets);
    assets.RegisterScene("BoardSandbox", "Scenes/BoardSandbox", Build);
}

}  // namespace game::content
