#pragma once
// A headless battle-like scene for the board's scene presence: the board's templates,
// the pooled instantiation service, the default dialog pipeline, a sound rig with
// silent clips on the recording backend, the main camera in its battle pose, the play
// field with its drag surface, and a bench built from the "Grid" template. Pointer
// events go in at screen positions through the real camera and colliders.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "content/battle_screens/WinTipTemplates.h"
#include "content/board/BoardTemplates.h"
#include "content/level/LevelTemplates.h"
#include "content/sound/AudioManagerObject.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DesktopHaptics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/board/BoardTestKit.h"
#include "game/board/Grid.h"
#include "game/board/TemplateBoardFactory.h"
#include "game/board/Tray.h"
#include "game/board/WorkBench.h"
#include "game/data/ConfigManager.h"
#include "game/data/EventManager.h"
#include "game/data/GameOptions.h"
#include "game/assets/AssetLoadPipeline.h"
#include "game/assets/AssetLoader.h"
#include "game/assets/InstInstance.h"
#include "game/ui/CameraManager.h"
#include "game/battle_screens/BattleScreens.h"
#include "game/ui/DialogUtil.h"

namespace game::scenetest {

inline const std::vector<std::string> kBoardSounds{"EffectAudio_TrayPlace", "EffectAudio_TrayUnPlace",
                                                   "EffectAudio_TrayLeave", "EffectAudio_MoveAnimal"};

class BoardScene : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    BoardScene() : ctrl(bench) {
        e.platform().SetPaths(engine::Paths(dir / "data", dir / "config"));
        auto haptics = std::make_unique<engine::DesktopHaptics>();
        this->haptics = haptics.get();
        e.platform().SetHaptics(std::move(haptics));
        ResetServices();
        content::RegisterBoardTemplates(e.assets());
        content::RegisterWinTipTemplates(e.assets());
        content::LevelTemplates::RegisterAll(e.assets());
        for (const std::string& name : kBoardSounds) {
            auto clip = std::make_shared<engine::AudioClip>(name, std::vector<int16_t>(100), 1000, 1);
            e.assets().Register<engine::AudioClip>(name, [clip] { return clip; });
        }
        InstInstance::Init(-1, std::make_shared<AssetLoadPipeline>());
        DialogUtil::Startup(nullptr);
        BattleScreens::Install();  // the clear's tip opens through the battle's dialog openers
        content::CreateAudioManager();

        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        camera->SetFieldOfView(13.0f);
        auto* cameras = cam->AddComponent<CameraManager>();
        cameras->mainCamera = camera;
        cameras->SetBattleCamera();
        engine::GameObject::Create("Light")->AddComponent<engine::Light>();
        e.assets().Load<engine::ObjectTemplate>("PlayField")->Instantiate();

        auto built = bench.Init();
        while (!built.IsDone()) e.Tick(kFrame);
    }

    ~BoardScene() override {
        BattleScreens::Uninstall();
        DialogUtil::Destroy();
        InstInstance::Shutdown();
        ResetServices();
    }

    static void ResetServices() {
        EventManager::ResetInstance();
        GameOptions::ResetInstance();
        ConfigManager::ResetInstance();
        AssetLoader::ResetInstance();
    }

    Grid& Cell(int row, int column) { return *bench.GridAt({row, column}); }

    // A tray from the "Tray" template standing on the desk at `home`.
    Tray* DeskTray(const std::string& letters, glm::vec3 home, int id = 0, TrayType type = TrayType::One,
                   engine::Transform* parent = nullptr) {
        Tray* tray = e.assets().Load<engine::ObjectTemplate>("Tray")->Instantiate(parent)->GetComponent<Tray>();
        tray->transform().SetPosition(home);
        std::vector<int> kinds;
        for (char c : letters) kinds.push_back(static_cast<int>(testkit::Kind(c)));
        tray->Init(&ctrl, home, kinds, id, type);
        return tray;
    }

    // A tray already standing on (row, column), as if the board had been dealt.
    Tray* Put(const std::string& letters, int row, int column) {
        ctrl.sortOnDeskReduce = false;
        Tray* tray = DeskTray(letters, Cell(row, column).GridPos());
        tray->PlaceOn(Cell(row, column));
        Advance(0.35);
        ctrl.sortOnDeskReduce = true;
        ctrl.calls.clear();
        return tray;
    }

    StuffBase* PutObstacle(const char* address, int row, int column, int hits = 1) {
        auto* stuff = e.assets().Load<engine::ObjectTemplate>(address)->Instantiate()->GetComponent<StuffBase>();
        stuff->transform().SetPosition(Cell(row, column).GridPos());
        stuff->Init(*ParseEnum<StuffType>(address), hits, {row, column});
        Cell(row, column).SetStuff(stuff);
        return stuff;
    }

    glm::vec2 ScreenOf(glm::vec3 world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
    // Where the pointer goes so that a tray carried by it hangs over `world`: the tray
    // floats 1 unit further up the board than the pointer's point on the drag surface.
    glm::vec2 PointerFor(glm::vec3 world) const { return ScreenOf({world.x, 0.42f, world.z - 1.0f}); }

    // Press at `from`, move in a few steps to `to`, hold a moment, release there.
    void Drag(glm::vec2 from, glm::vec2 to) {
        e.input().PushPointerDown(from);
        e.Tick(kFrame);
        for (int i = 1; i <= 4; ++i) {
            e.input().PushPointerMove(glm::mix(from, to, i / 4.0f));
            e.Tick(kFrame);
        }
        e.Tick(kFrame);
        e.input().PushPointerUp(to);
        e.Tick(kFrame);
    }

    void Advance(double seconds) {
        for (long n = std::lround(seconds / kFrame); n > 0; --n) e.Tick(kFrame);
    }

    std::vector<std::string> Shots() {
        std::vector<std::string> out;
        for (const auto& ev : static_cast<engine::NullAudioBackend&>(e.audio()).events())
            if (ev.kind == engine::AudioEvent::Kind::OneShot) out.push_back(ev.clip);
        return out;
    }

    testing_support::TempDir dir;
    engine::Engine e;
    engine::DesktopHaptics* haptics = nullptr;
    engine::Camera* camera = nullptr;
    WorkBench bench{std::make_shared<TemplateBoardFactory>()};
    testkit::RecordingController ctrl;
};

}  // namespace game::scenetest
