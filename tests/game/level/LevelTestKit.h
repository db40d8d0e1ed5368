#pragma once
// A headless level for tests: the tables of one level written to a private assets
// folder, a battle scene object with its desk and controller, the level's templates,
// and the dialogs the level opens recorded instead of shown.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../data/UserDataFixture.h"
#include "content/level/LevelTemplates.h"
#include "engine/core/GameObject.h"
#include "game/board/Grid.h"
#include "game/board/Tray.h"
#include "game/board/WorkBench.h"
#include "game/data/ConfigManager.h"
#include "game/data/EventManager.h"
#include "game/assets/AssetLoadPipeline.h"
#include "game/assets/AssetLoader.h"
#include "game/assets/InstInstance.h"
#include "game/level/BattleController.h"
#include "game/ui/BattleDialogs.h"
#include "game/level/Desk.h"
#include "game/level/PropManager.h"
#include "game/platform/AnalyticsUtil.h"

#include <nlohmann/json.hpp>

namespace game::leveltest {

// A..G are the kinds 0..6, K the key.
inline int Kind(char c) { return c == 'K' ? static_cast<int>(DrinkType::Key) : c - 'A'; }

inline std::string Letters(const Tray& tray) {
    std::string out;
    for (const auto& d : tray.Drinks())
        if (d) out += d->Type() == DrinkType::Key ? 'K' : static_cast<char>('A' + static_cast<int>(d->Type()));
    return out;
}

class LevelTest : public testing_support::UserDataFixture {
protected:
    static constexpr const char* kLevelHeader = "TargetId,DrinkId,DrinkGroupNum,DrinkNumPerTray,GenerateDoubleTray\n";
    static constexpr const char* kEmptyLayout = "RowID,Col1,Col2,Col3,Col4\n1,,,,\n2,,,,\n3,,,,\n4,,,,\n5,,,,\n6,,,,\n";

    LevelTest() {
        ConfigManager::ResetInstance();
        EventManager::ResetInstance();
        PropManager::ResetInstance();
        BattleDialogs::Get() = {};
        UserDataManager::LoadUserData();
        UserDataManager::UserData().IsGuideFinish = true;
        Table("AnimalConfigData.csv",
              "Id,Name,IconId,Color\n0,Udon,0,\"1,2,3\"\n1,Gigi,1,\"1,2,3\"\n2,Melon,2,\"1,2,3\"\n3,Nicholas,3,\"1,2,3\"\n"
              "4,Oscar,4,\"1,2,3\"\n5,Vivi,5,\"1,2,3\"\n6,Taro,6,\"1,2,3\"\n7,Key,7,\"1,2,3\"\n");
        Table("PropConfig.csv",
              "Prop,EventEnum,Coin,Name,Effects,UnlockLevel\nRefresh,RefreshProp,100,Null,,2\n"
              "OneRemove,OneRemoveProp,150,Hammer,,3\nColumnRemove,ColumnRemoveProp,200,Rocket,,4\n");
        Table("LevelCount.txt", "3\n");
        content::LevelTemplates::RegisterAll(engine.assets());
        InstInstance::Init(-1, std::make_shared<AssetLoadPipeline>());
        BattleDialogs& dialogs = BattleDialogs::Get();
        dialogs.gameEnd = [this](std::shared_ptr<GameEndDialogCtx> c) { ends.push_back(*c); };
        dialogs.revive = [this](std::shared_ptr<ReviveDialogCtx> c) { revives.push_back(*c); };
        dialogs.winTip = [this](std::shared_ptr<WinTipDialogCtx> c) { tips.push_back(*c); };
        AnalyticsUtil::EventSender = [this](const std::string& name, const std::string& json) {
            analytics.push_back(name + " " + nlohmann::json::parse(json).value("ext", ""));
        };
    }
    ~LevelTest() override {
        AnalyticsUtil::EventSender = nullptr;
        InstInstance::Shutdown();
        BattleDialogs::Get() = {};
        ConfigManager::ResetInstance();
        EventManager::ResetInstance();
        PropManager::ResetInstance();
    }

    void Table(const std::string& file, const std::string& text) {
        testing_support::WriteFile(dir / "assets" / "config" / file, text);
        engine.assets().SetAssetsDir(dir / "assets");
    }
    // Level 1 with these rows (after the header) and layout, loaded.
    void Level(const std::string& rows, const std::string& layout = kEmptyLayout) {
        Table("Level_1.csv", kLevelHeader + rows);
        Table("Stuff_1.csv", layout);
        Table("Level_2.csv", std::string(kLevelHeader) + "0,0,1,,0\n");
        Table("Stuff_2.csv", kEmptyLayout);
        UserDataManager::UserData().CurLevel = 1;
        ConfigManager::Instance().Init();
        if (const auto& refusal = ConfigManager::Instance().LevelRefusal()) ADD_FAILURE() << *refusal;
    }
    // The battle scene's objects; the level starts and its first batch is on the desk.
    void Start() {
        engine::GameObject* scene = engine::GameObject::Create("Battle");
        desk = scene->AddComponent<Desk>();
        ctrl = scene->AddComponent<BattleController>();
        ctrl->desk = desk;
        ctrl->Init().Forget(*ctrl);
        Advance(0.6);
    }

    Grid& Cell(int row, int column) { return *ctrl->GetWorkBench()->GridAt({row, column}); }

    // A tray standing on (row, column), as if dealt there (no sorting).
    Tray* Put(const std::string& letters, int row, int column) {
        auto* tray = engine::GameObject::Create("Tray")->AddComponent<Tray>();
        tray->Init(ctrl, {}, Kinds(letters), BattleController::kDealtTray, TrayType::One);
        tray->PlaceOn(Cell(row, column));
        return tray;
    }
    // The desk's waiting tray `slot` with its figures replaced by `letters` (or, when that
    // tray has left, an extra desk tray there), dropped on (row, column): the desk counts
    // it as its own when the placement reports.
    Tray* Drop(const std::string& letters, int row, int column, int slot = 0) {
        Tray* tray = desk->trays()[slot].Get();
        if (tray && !tray->IsBePlaced()) {
            for (const auto& figure : tray->Drinks())
                if (figure) engine::Destroy(&figure->gameObject());
            tray->Init(ctrl, desk->traysPos[slot], Kinds(letters), slot, TrayType::One);
        } else {
            tray = desk->PutTray(Kinds(letters), slot);
        }
        tray->PlaceOn(Cell(row, column));
        return tray;
    }
    StuffBase* Obstacle(const std::string& kind, int hits, int row, int column) {
        engine::GameObject* object = AssetLoader::Instance().GetObjectTemplate(kind)->Instantiate();
        auto* stuff = object->GetComponent<StuffBase>();
        object->transform().SetPosition(Cell(row, column).GridPos());
        Cell(row, column).SetStuff(stuff);
        stuff->Init(*ParseEnum<StuffType>(kind), hits, {row, column});
        return stuff;
    }
    // Fills every cell that takes a tray with a tray of mixed kinds that never clears.
    void FillBoard(const std::string& letters = "ABC") {
        for (int r = 0; r < WorkBench::_row; ++r)
            for (int c = 0; c < WorkBench::_column; ++c)
                if (Cell(r, c).CanTakeTray()) Put(letters, r, c);
    }

    static std::vector<int> Kinds(const std::string& letters) {
        std::vector<int> kinds;
        for (char c : letters) kinds.push_back(Kind(c));
        return kinds;
    }

    void Advance(double seconds) {
        for (long n = std::lround(seconds / kFrame); n > 0; --n) engine.Tick(static_cast<float>(kFrame));
    }

    static constexpr double kFrame = 0.05;
    Desk* desk = nullptr;
    BattleController* ctrl = nullptr;
    std::vector<GameEndDialogCtx> ends;
    std::vector<ReviveDialogCtx> revives;
    std::vector<WinTipDialogCtx> tips;
    std::vector<std::string> analytics;  // "name info"
};

}  // namespace game::leveltest
