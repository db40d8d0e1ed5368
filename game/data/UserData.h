#pragma once
// The player's saved progress: one record, kept in memory by UserDataManager, read and
// changed in place by the game and written by UserDataManager's saves. Member order
// is the order of the saved file's members. A default-made record holds the zero
// values (what a member missing from the file reads as); UserDataManager::FirstInitData
// makes the first-start record.
#include <optional>
#include <string>

#include "game/data/DateTime.h"

namespace game {

struct UserData {
    int CurLevel = 0;       // the level played next, 1 ... level count
    int CoinNum = 0;        // coin balance, never negative
    int ResetProp = 0;      // refresh prop stock
    int HammerProp = 0;     // hammer prop stock
    int RocketProp = 0;     // rocket prop stock
    int PhysicalPower = 0;  // stamina, 0 ... 5
    ::game::DateTime DateTime;   // when the stamina timer was last stored
    float AlreadyPssTime = 0.0f;  // stamina timer progress stored with DateTime (seconds)
    bool IsHammerUnlock = false;  // the hammer's introduction has been shown
    bool IsRocketUnlock = false;  // the rocket's introduction has been shown
    bool IsGuideFinish = false;   // the first-level guide is done
    std::optional<std::string> CurrentLanguage;  // null in the file when unset
    bool ReportFirstEnter = false;  // the first-start report has been made

    bool operator==(const UserData&) const = default;
};

}  // namespace game
