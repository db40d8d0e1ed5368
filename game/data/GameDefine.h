#pragma once
// Constants shared across the game: table and icon address prefixes, coin rewards and
// prices, and the shared tray animation values.
namespace game {

struct GameDefine {
    static constexpr const char* LevelConfigDataFileNameBase = "Level_";
    static constexpr const char* AnimalConfigDataFileName = "AnimalConfigData";
    static constexpr const char* PropConfigDataFileName = "PropConfig";
    static constexpr const char* StuffNameBase = "Stuff_";
    static constexpr const char* MaxLevelNameBase = "LevelCount";
    static constexpr const char* AnimalIconNameBase = "icon_animal_";

    static constexpr float TrayRotateAngleX = 0.0f;  // degrees about X, when a tray is made or dropped
    static constexpr int CoinRewardPerRemoveInNormal = 10;
    static constexpr int CoinRewardPerRemoveInEndless = 20;
    static constexpr int subCoin = -500;  // the coin change of a revive
    static constexpr float TrayAnimDuration = 0.2f;
    static constexpr float TrayToTargetDuration = 0.2f;
};

}  // namespace game
