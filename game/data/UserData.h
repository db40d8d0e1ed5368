#pragma once
// The player's saved progress: one record, kept in memory by UserDataManager, read and
// changed in place by the game and written by UserDataManager's saves. Member order
// is the order of the saved file's members. A default-made record holds zero values;
// FirstStart() makes the record of a first start, which is also what a save member that
// is missing or unreadable falls back to.
#include <optional>
#include <string>

#include "game/data/DateTime.h"

namespace game {

struct UserData {
    // The ranges a saved record is kept in. Levels run from 1 up to the campaign's last
    // level (known once the tables are read); the highest level reached is never below
    // the current one.
    static constexpr int kMaxStock = 999'999'999;  // coins and each prop's stock
    static constexpr int kMaxPhysicalPower = 5;
    static constexpr float kMaxPassTime = 300.0f;  // one stamina interval, in seconds

    int CurLevel = 0;       // the level played next, 1 ... level count
    int CoinNum = 0;        // coin balance, 0 ... kMaxStock
    int ResetProp = 0;      // refresh prop stock, 0 ... kMaxStock
    int HammerProp = 0;     // hammer prop stock, 0 ... kMaxStock
    int RocketProp = 0;     // rocket prop stock, 0 ... kMaxStock
    int PhysicalPower = 0;  // stamina, 0 ... kMaxPhysicalPower
    ::game::DateTime DateTime;    // when the stamina timer was last stored (the zero date: never)
    float AlreadyPssTime = 0.0f;  // stamina timer progress stored with DateTime, 0 ... kMaxPassTime
    bool IsHammerUnlock = false;  // the hammer's introduction has been shown
    bool IsRocketUnlock = false;  // the rocket's introduction has been shown
    bool IsGuideFinish = false;   // the first-level guide is done
    std::optional<std::string> CurrentLanguage;  // null in the file when unset
    bool ReportFirstEnter = false;  // the first-start report has been made
    int HighestLevelReached = 0;    // the furthest level come to (never below CurLevel): the hall's limit

    // Level 1, one of each prop, full stamina, no stored time, nothing shown yet.
    static UserData FirstStart(std::optional<std::string> language) {
        UserData d;
        d.CurLevel = d.HighestLevelReached = 1;
        d.ResetProp = d.HammerProp = d.RocketProp = 1;
        d.PhysicalPower = kMaxPhysicalPower;
        d.CurrentLanguage = std::move(language);
        return d;
    }

    bool operator==(const UserData&) const = default;
};

}  // namespace game
