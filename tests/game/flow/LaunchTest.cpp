/*
 * Runs the game's scenes headless and checks start-up, scene switches, dialogs and the save file.
 * The fixture registers the scenes, loads "Launch" and ticks the engine by hand, so loads, fades
 * and the loading bar advance as a test calls Frames. Much of the state sits in statics such as
 * SceneLoader, DialogUtil and UserDataManager, which the tests read directly. Small probe
 * components take the place of real scenes where the order of calls matters. The last test stands
 * apart: it walks a table of devices and checks the quality level chosen for each.
 */
#include <gtest/gtest.h>

#include "content/flow/GameScenes.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DesktopHaptics.h"
#include "game/flow/GameServices.h"
#include "game/data/ConfigManager.h"
#include "game/data/UserDataFixture.h"
#include "game/assets/DevicePerformanceUtil.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/scenes/BattleSceneContext.h"
#include "game/assets/DontDestroyLoader.h"
#include "game/flow/GameplayFlowHandler.h"
#include "game/flow/GameLauncher.h"
#include "game/assets/InstInstance.h"
#include "game/flow/LoadingDialog.h"
#include "game/scenes/SceneLoader.h"
#include "game/audio/AudioManager.h"
#include "game/ui/DialogUtil.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/StartDialog.h"

namespace {

using game::GameLauncher;
using game::SceneLoader;

// The real game's scenes started from the launch scene, headless, on temporary folders.
class LaunchTest : public testing_support::UserDataFixture {
protected:
    LaunchTest() {
        // Released before the test as well as after it, so services left by an earlier test in the
        // same process do not carry over.
        game::GameServices::Release();
    }
    ~LaunchTest() override { game::GameServices::Release(); }

    // Each tick is 1/30 s of game time: Frames(30) is one second, and the 75 frames in Launch are
    // 2.5 s, past the longest loading bar.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0f / 30.0f);
    }
    // The game's scenes join the build list after any a test put there first.
    void RegisterScenes() { game::content::RegisterGameScenes(engine.assets()); }
    // Loads the launch scene and runs it until the hall should be up. The launcher is looked for
    // after the first frame, among the roots of the scene that survives loads, because by then it
    // has left "Launch". The result is null if no root there carries one, so a test that uses it
    // must check first.
    GameLauncher* Launch() {
        RegisterScenes();
        engine.assets().LoadScene("Launch", engine::LoadSceneMode::Single);
        Frames(1);
        GameLauncher* launcher = nullptr;
        for (engine::GameObject* root : engine.scenes().dontDestroyScene().GetRootGameObjects())
            if (auto* l = root->GetComponent<GameLauncher>()) launcher = l;
        Frames(75);  // the loading bar takes 1 to 2 s
        return launcher;
    }
    // The scene must already be known to the loader, because at() throws for a missing name; tests
    // that expect an absent scene use count() instead.
    std::vector<engine::GameObject*> Roots(const std::string& scene) {
        std::vector<engine::GameObject*> out;
        for (const auto& r : SceneLoader::scenes().at(scene).rootObjects) out.push_back(r.Get());
        return out;
    }
    // A null entry fails whichever state is asked for, so a lost object cannot pass as an inactive
    // one. An empty list passes.
    static bool AllActive(const std::vector<engine::GameObject*>& roots, bool active) {
        for (auto* r : roots)
            if (!r || r->activeSelf() != active) return false;
        return true;
    }
    // Gives an empty list when nothing has been recorded yet, so callers can compare without
    // testing for that themselves.
    static std::vector<std::string> PreviousNames() {
        std::vector<std::string> out;
        if (SceneLoader::previousScenes())
            for (const auto& i : *SceneLoader::previousScenes()) out.push_back(i.sceneName);
        return out;
    }
};

TEST_F(LaunchTest, StartUpRunsInOrderAndEndsInTheHallWithItsStartPage) {
    GameLauncher* launcher = Launch();
    ASSERT_NE(launcher, nullptr);
    // The text after << is evaluated only when the assertion fails, so the error is dereferenced
    // only when there is one.
    ASSERT_FALSE(GameLauncher::StartupError()) << *GameLauncher::StartupError();
    // Compares the whole list, so a step that is added, dropped or moved in the launcher fails
    // here until this list is changed with it.
    EXPECT_EQ(launcher->steps(),
              (std::vector<std::string>{"platform bridge", "frame rate", "keep launcher", "quality level", "asset store",
                                        "process-wide objects", "user data", "language", "analytics", "haptics",
                                        "dialog pipeline", "instantiation library", "init completed", "configuration",
                                        "loading bar"}));
    EXPECT_EQ(engine.targetFrameRate(), 30);
    EXPECT_GE(engine.qualityLevel(), 1);
    EXPECT_EQ(static_cast<engine::DesktopHaptics&>(engine.platform().haptics()).initCount(), 1);
    EXPECT_TRUE(game::InstInstance::IsReady());
    EXPECT_NE(game::AudioManager::Instance(), nullptr);  // made by the loader of process-wide objects
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_TRUE(game::UserDataManager::UserData().ReportFirstEnter);
    EXPECT_EQ(game::ConfigManager::Instance().MaxLevel, 41);  // the shipped campaign: forty levels and the endless one

    // The launch scene is gone; the hall is the one scene the loader knows.
    EXPECT_EQ(engine.scenes().GetSceneByName("Launch"), nullptr);
    EXPECT_EQ(SceneLoader::scenes().size(), 1u);
    EXPECT_EQ(PreviousNames(), (std::vector<std::string>{"Hall"}));
    // The hall entered at start-up is recorded as a previous scene but not as the current one.
    // Only a later switch through LoadScenes gives "Hall" here, as the next test shows.
    EXPECT_EQ(SceneLoader::CurrentScene(), "");
    EXPECT_TRUE(game::DialogUtil::IsDialogShowing<game::StartDialog>());
}

TEST_F(LaunchTest, HallToBattleAndBackKeepsTheSameSceneObjects) {
    Launch();
    // Kept as raw pointers so that the comparison after the return trip proves identity: a
    // reloaded hall would have other addresses.
    const auto hall = Roots("Hall");
    ASSERT_TRUE(AllActive(hall, true));
    auto* page = dynamic_cast<game::StartDialog*>(game::DialogUtil::GetTopMostDialog());
    ASSERT_NE(page, nullptr);
    page->OnStartBtnClick();  // first-start stamina is full
    EXPECT_TRUE(game::DialogUtil::dialogQueue().empty());  // closed before the battle loads
    Frames(3);

    EXPECT_EQ(SceneLoader::CurrentScene(), "Battle");
    EXPECT_EQ(SceneLoader::CurrentSceneName(), "Battle");
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Battle");
    EXPECT_EQ(game::DialogUtil::activeScene(), "Battle");
    EXPECT_EQ(PreviousNames(), (std::vector<std::string>{"Battle"}));
    // The hall is switched off, not unloaded, which is what lets the way back reuse it.
    EXPECT_TRUE(AllActive(hall, false));
    EXPECT_TRUE(AllActive(Roots("Battle"), true));
    // Taken while the battle is current, to check after the switch that these same objects were
    // turned off.
    const auto battle = Roots("Battle");

    // Forget starts the switch without waiting for it; the frames that follow carry it through.
    SceneLoader::LoadScenes(std::vector<game::SceneInfo>{{"Hall", nullptr}}).Forget();
    Frames(3);
    EXPECT_EQ(SceneLoader::CurrentScene(), "Hall");
    EXPECT_EQ(PreviousNames(), (std::vector<std::string>{"Hall"}));
    EXPECT_EQ(Roots("Hall"), hall);  // no second load
    EXPECT_TRUE(AllActive(hall, true));
    EXPECT_TRUE(AllActive(battle, false));
    EXPECT_EQ(SceneLoader::scenes().size(), 2u);
    EXPECT_TRUE(game::DialogUtil::IsDialogShowing<game::StartDialog>());  // opened again
}

TEST_F(LaunchTest, APressOnTheStartButtonEntersTheBattle) {
    Launch();
    // A point off the button comes first: a press there must not load the battle, which shows that
    // the later press works through hit testing and not through any click at all.
    const glm::vec2 beside{270.0f, 150.0f};
    engine.input().PushPointerDown(beside);
    engine.input().PushPointerUp(beside);
    Frames(3);
    EXPECT_EQ(SceneLoader::scenes().count("Battle"), 0u);
    auto* page = dynamic_cast<game::StartDialog*>(game::DialogUtil::GetTopMostDialog());
    ASSERT_NE(page, nullptr);
    // The point is read from the button's own rectangle, so the test follows the layout if the
    // button moves.
    const glm::vec2 button = page->startBtn->gameObject().GetComponent<engine::RectTransform>()->screenRect().center();
    engine.input().PushPointerDown(button);
    engine.input().PushPointerUp(button);
    Frames(3);
    EXPECT_EQ(SceneLoader::CurrentScene(), "Battle");
    Frames(30);  // the battle screen's icons arrive before the game is taken down
}

// The texts of the launch screen, frame by frame: the title is in the player's
// language whenever it shows, never first in another one.
TEST_F(LaunchTest, TheLaunchTitleShowsOnlyInTheSavedLanguage) {
    // Writes a save holding the other language, then drops the data in memory, so that the launch
    // has to learn the language from the file.
    game::UserDataManager::FirstInitData();
    game::UserDataManager::UserData().CurrentLanguage = "Chinese (Simplified)";
    ASSERT_TRUE(game::UserDataManager::SaveUserData());
    game::UserDataManager::Reset();

    RegisterScenes();
    engine.assets().LoadScene("Launch", engine::LoadSceneMode::Single);
    bool shown = false;
    // The scene is loaded here without Launch(), which would run past the early frames. Every
    // active text is looked at after each of the first three.
    for (int frame = 1; frame <= 3; ++frame) {
        Frames(1);
        engine.ForEachActiveComponent([&](engine::Component& c) {
            const auto* label = dynamic_cast<engine::Text*>(&c);
            // Leaves only the lambda, so the walk goes on to the next component.
            if (!label) return;
            EXPECT_NE(label->text(), "Critter Bench") << "frame " << frame;
            // Without this flag the test would also pass if no title ever appeared.
            shown = shown || label->text() == "萌宠工作台";
        });
    }
    EXPECT_TRUE(shown);
}

// With no stamina the press has no effect on the scenes: the start page stays up and the battle is
// not loaded.
TEST_F(LaunchTest, WithoutStaminaTheStartButtonLeavesTheHall) {
    Launch();
    game::UserDataManager::UserData().PhysicalPower = 0;
    auto* page = dynamic_cast<game::StartDialog*>(game::DialogUtil::GetTopMostDialog());
    ASSERT_NE(page, nullptr);
    page->OnStartBtnClick();
    Frames(3);
    EXPECT_TRUE(game::DialogUtil::IsDialogShowing<game::StartDialog>());
    EXPECT_EQ(SceneLoader::scenes().count("Battle"), 0u);
}

class BrokenTableLaunchTest : public LaunchTest {
protected:
    // The shipped assets with one table replaced, and a save holding some progress.
    void Break(const std::string& file, const std::string& text) {
        // Has to run before Launch(), as start-up reads both the tables and the save. The whole
        // asset folder is copied first and one table then overwritten, so the replaced table is
        // the only difference from the shipped set.
        std::filesystem::copy(engine::AssetRegistry::DefaultAssetsDir(), assets.path(),
                              std::filesystem::copy_options::recursive);
        testing_support::WriteFile(assets.path() / "config" / file, text);
        engine.assets().SetAssetsDir(assets.path());
        game::UserDataManager::LoadUserData();
        game::UserDataManager::UserData().CoinNum = 1234;
        game::UserDataManager::SaveUserData();
        // Read back from disk, so later checks compare file with file and not with the data in
        // memory.
        saved = testing_support::ReadFile(SavePath());
        // Drops the data in memory, so the launch starts from the file just written.
        game::UserDataManager::Reset();
    }
    testing_support::TempDir assets;
    std::string saved;  // the save file before the launch
};

TEST_F(BrokenTableLaunchTest, ABrokenCatalogueStopsStartUpWithItsNameAndLineAndKeepsTheSave) {
    Break("AnimalConfigData.csv", "Id,Name,IconId,Color\n0,Udon,0,\"1,2,3\"\nx,Gigi,1,\"1,2,3\"\n");
    Launch();
    ASSERT_TRUE(GameLauncher::StartupError());
    // The message starts with the name of the failed step, the same "configuration" that stands in
    // the step list of a good start.
    EXPECT_EQ(*GameLauncher::StartupError(),
              "configuration: " + (assets.path() / "config" / "AnimalConfigData.csv").string() +
                  ": line 3: column Id: \"x\" is not a whole number");
    EXPECT_TRUE(SceneLoader::scenes().empty());  // the hall never loads
    // Compares the complete text, so even a harmless rewrite of the save during the failed start
    // would be noticed.
    EXPECT_EQ(testing_support::ReadFile(SavePath()), saved);
}

TEST_F(BrokenTableLaunchTest, ARefusedCurrentLevelStillReachesTheHallButIsNotLoadedAndTheSaveStays) {
    // Level 1 is the save's current level. Its second data row has "x" as TargetId, so the table
    // is refused, yet unlike a broken catalogue this leaves no start-up error.
    Break("Level_1.csv", "TargetId,DrinkId\n0,0\nx,1\n");
    Launch();
    EXPECT_FALSE(GameLauncher::StartupError());
    EXPECT_EQ(SceneLoader::scenes().count("Hall"), 1u);
    EXPECT_FALSE(game::ConfigManager::Instance().LevelLoaded());
    auto* page = dynamic_cast<game::StartDialog*>(game::DialogUtil::GetTopMostDialog());
    ASSERT_NE(page, nullptr);
    // With no level loaded the press is ignored, though the save still holds 5 stamina.
    page->OnStartBtnClick();
    Frames(3);
    EXPECT_EQ(SceneLoader::scenes().count("Battle"), 0u);
    EXPECT_TRUE(game::DialogUtil::IsDialogShowing<game::StartDialog>());
    // The file may change here, so single members are searched for. The comma closes each number:
    // "CurLel":1 followed by a comma cannot match a level of 10.
    const std::string now = testing_support::ReadFile(SavePath());  // start-up notes its first report there
    for (const char* member : {"\"CurLevel\":1,", "\"CoinNum\":1234,", "\"PhysicalPower\":5,"})
        EXPECT_NE(now.find(member), std::string::npos) << member << " in " << now;
}

// A scene component that notes its calls and whether its scene's objects are active.
class ProbeScene : public engine::Component, public game::IScene {
public:
    // The list is static and outlives each test, so a test clears it before its first switch.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> j;
        return j;
    }
    engine::Task<> Startup(std::shared_ptr<game::ISceneContext>) override {
        Note("Startup");
        co_return;
    }
    engine::Task<> OnEntered(std::shared_ptr<game::ISceneContext>) override {
        Note("OnEntered");
        co_return;
    }
    void OnExit() override { Note("OnExit"); }
    // Appends one mark for every root object of scenes A and B, "+" if active and "-" if not; a
    // scene that is not loaded adds nothing. So "A.Startup A+B-" says that A's object was started
    // while A was shown and B was loaded but hidden.
    void Note(const std::string& what) {
        std::string others;
        for (const char* s : {"A", "B"})
            if (engine::Scene* sc = engine::Engine::Get().scenes().GetSceneByName(s))
                for (auto* r : sc->GetRootGameObjects()) others += std::string(s) + (r->activeSelf() ? "+" : "-");
        Journal().push_back(gameObject().name() + "." + what + " " + others);
    }
};

TEST_F(LaunchTest, ScenesOfOneSwitchAreEnteredOneAfterAnotherAndShownInTurn) {
    for (const char* name : {"A", "B"})
        engine.assets().RegisterScene(name, std::string("Assets/Scenes/") + name + ".unity", [name](engine::Scene& s) {
            engine::GameObject::CreateIn(s, name)->AddComponent<ProbeScene>();
        });
    ProbeScene::Journal().clear();
    EXPECT_TRUE(SceneLoader::UnloadPreviousScenes().IsDone());  // nothing recorded: at once

    SceneLoader::LoadScenes(std::vector<game::SceneInfo>{{"A", nullptr}, {"B", nullptr}}).Forget();
    Frames(3);
    // Both scenes are loaded before the first is started, but B stays hidden until A has been both
    // started and entered. Only then is B shown and run through the same two calls.
    EXPECT_EQ(ProbeScene::Journal(), (std::vector<std::string>{"A.Startup A+B-", "A.OnEntered A+B-",
                                                                "B.Startup A+B+", "B.OnEntered A+B+"}));
    // After a switch to two scenes these differ: the name is that of the first scene in the list,
    // the current scene is the last one entered.
    EXPECT_EQ(SceneLoader::CurrentSceneName(), "A");
    EXPECT_EQ(SceneLoader::CurrentScene(), "B");
    SceneLoader::LoadScenes(std::vector<game::SceneInfo>{{"B", nullptr}}).Forget();
    Frames(3);
    // Entries 0 to 3 belong to the first switch. Each old scene is hidden before its own OnExit,
    // in list order, so B is still shown while A leaves. B is part of the new set too, yet it also
    // exits and is then shown and started afresh.
    EXPECT_EQ(ProbeScene::Journal().at(4), "A.OnExit A-B+");
    EXPECT_EQ(ProbeScene::Journal().at(5), "B.OnExit A-B-");
    EXPECT_EQ(ProbeScene::Journal().at(6), "B.Startup A-B+");
}

// Stands in for the battle scene's component: runs the entry action as the battle does.
class BattleProbe : public engine::Component, public game::IScene {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> j;
        return j;
    }
    engine::Task<> Startup(std::shared_ptr<game::ISceneContext>) override { co_return; }
    engine::Task<> OnEntered(std::shared_ptr<game::ISceneContext> context) override {
        // Noted before the callback runs, so the entry tells the state of the dialogs at the
        // moment of entering, whatever the callback opens afterwards.
        Journal().push_back(game::DialogUtil::dialogQueue().empty() ? "entered, no dialogs" : "entered with dialogs");
        // The cast gives null for a missing context or one of another kind, and the callback may
        // be unset; in each case the action is skipped.
        if (auto battle = std::dynamic_pointer_cast<game::BattleSceneContext>(context); battle && battle->OnSceneLoadDone)
            battle->OnSceneLoadDone();
        co_return;
    }
    void OnExit() override {}
};

TEST_F(LaunchTest, EnteringTheBattleClosesTheDialogsAndStartsItsMusic) {
    // Registered ahead of Launch(), which adds the game's own "Battle" later. The journal entry
    // checked below proves that this one was entered.
    engine.assets().RegisterScene("Battle", "Assets/Scenes/Battle.unity", [](engine::Scene& s) {
        engine::GameObject::CreateIn(s, "BattleScene")->AddComponent<BattleProbe>();
    });
    engine.assets().Register<engine::AudioClip>("BgmAudio_Main", [] {
        return std::make_shared<const engine::AudioClip>("BgmAudio_Main", std::vector<int16_t>(64, 0), 22050, 1);
    });
    Launch();
    // Cleared after the launch, so only the entry made by the switch below is counted.
    BattleProbe::Journal().clear();
    game::GameplayFlowHandler::Instance().EnterBattleScene();
    // Checked before any frame runs, so the dialogs must be closed within the call itself and not
    // when the battle appears.
    EXPECT_TRUE(game::DialogUtil::dialogQueue().empty());
    Frames(3);
    EXPECT_EQ(BattleProbe::Journal(), (std::vector<std::string>{"entered, no dialogs"}));
    // An unchecked cast: it relies on the headless engine playing through the null backend, which
    // keeps the names of the clips.
    auto& audio = static_cast<engine::NullAudioBackend&>(engine.audio());
    EXPECT_EQ(audio.PlayedClips(), (std::vector<std::string>{"BgmAudio_Main"}));
    Frames(120);  // faded in to the battle volume
    EXPECT_FLOAT_EQ(game::AudioManager::Instance()->musicEffect->volume(), 0.3f);
}

// A scene name is turned into its path, and a full path comes back as it is. "Bat" is only the
// beginning of "Battle", so it matches nothing and is returned unchanged.
TEST_F(LaunchTest, ScenePathsComeFromTheBuildList) {
    RegisterScenes();
    EXPECT_EQ(SceneLoader::GetScenePath("Battle"), "Assets/Scenes/Battle.unity");
    EXPECT_EQ(SceneLoader::GetScenePath("Assets/Scenes/Hall.unity"), "Assets/Scenes/Hall.unity");
    EXPECT_EQ(SceneLoader::GetScenePath("Bat"), "Bat");
}

TEST_F(LaunchTest, TheLoadingBarShowsTruncatedPercentsAndThenRunsItsAction) {
    auto* go = engine::GameObject::Create("Loading");
    auto* bar = go->AddComponent<game::LoadingDialog>();
    auto* fill = engine::GameObject::Create("Fill")->AddComponent<engine::Image>();
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    bar->slider = engine::Ref<engine::Image>(fill);
    bar->progress = engine::Ref<engine::Text>(label);
    // 0.999 is 99.9 percent. Cutting the fraction gives 99%, where rounding would show 100% before
    // the bar is done.
    bar->SetValue(0.999f);
    EXPECT_EQ(label->text(), "99%");
    int ran = 0;
    // Init also wipes what SetValue left: the label is empty and the fill is zero before the first
    // frame.
    bar->Init([&] { ++ran; });
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    Frames(29);  // under a second: never done
    EXPECT_EQ(ran, 0);
    // Together with the 29 frames above this makes 61, or about 2.03 s, just past the longest run
    // of 2 s. The count of exactly 1 also shows that the action does not repeat.
    Frames(32);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(label->text(), "100%");
}

// Nothing is set on the loader before Load, and its own object must still move to the scene that
// survives loads.
TEST_F(LaunchTest, AnEmptyLoaderStillSurvivesSceneChanges) {
    auto* go = engine::GameObject::Create("Keep");
    go->AddComponent<game::DontDestroyLoader>()->Load();
    EXPECT_EQ(go->scene(), &engine.scenes().dontDestroyScene());
}

TEST(DevicePerformanceUtilTest, QualityFollowsTheDevice) {
    struct Case {
        int vendor, cpus, gpuMB, ramMB, quality;
    };
    // Several rows sit on a limit. With 8 processors and 6000 MB of graphics memory, 3999 MB of
    // RAM gives level 1, 4000 gives 2 and 8000 gives 3. The first row stays at level 1 despite
    // having the most processors and memory, because of its vendor value.
    const Case cases[] = {
        {0x8086, 16, 16000, 32000, 1}, {0, 4, 8000, 16000, 1},  {0, 8, 3000, 6000, 2}, {0, 8, 6000, 3999, 1},
        {0, 8, 6000, 8000, 3},         {0, 8, 6000, 4000, 2},   {0, 8, 1999, 9000, 1}, {0, 8, 2000, 3999, 1},
    };
    for (const Case& c : cases) {
        // A new engine for each row, so no quality level carries over from the row before.
        engine::Engine e;
        e.platform().device().SetGraphics(c.vendor, "", c.gpuMB);
        e.platform().device().SetProcessorCount(c.cpus);
        e.platform().device().SetSystemMemoryMB(c.ramMB);
        game::DevicePerformanceUtil::ModifySettingsBasedOnPerformance();
        EXPECT_EQ(e.qualityLevel(), c.quality) << c.vendor << " " << c.cpus << " " << c.gpuMB << " " << c.ramMB;
        EXPECT_TRUE(e.expensiveQualityChanges());
        // The three arguments replace the results 1, 2 and 3, so a device rated 2 now gets 20,
        // which is its level times ten.
        game::DevicePerformanceUtil::ModifySettingsBasedOnPerformance(10, 20, 30);
        EXPECT_EQ(e.qualityLevel(), c.quality * 10);
    }
}

}  // namespace
