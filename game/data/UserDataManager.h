#pragma once
// Keeps the player's progress (UserData) for the whole run and saves it as
// "UserInfo.json" under UserPath(): <data folder>/CritterBench/users/.
//
// Saving never costs the player their progress:
// - the file is replaced atomically (a crash leaves the old or the new record);
// - a write that fails (disk full, no permission) is logged and reported; the record
//   stays in memory and the next save writes it again;
// - a file that cannot be read as a record is moved aside under a time-stamped name
//   with one warning, and the game starts from first-start data;
// - something that is not a file in place of the save (a directory, a FIFO, a link to
//   a device) is neither read nor moved nor replaced: the game starts from first-start
//   data with one warning, and its saves fail until the path is free again;
// - a save that is a symbolic link is read and written through the link;
// - values no play can produce (level below 1, negative coins or props, stamina
//   outside 0 ... 5) are brought to the nearest valid value with one warning each;
//   the level's upper bound is applied by ClampCurLevel once the level count is known.
//
// Folders come from the current engine's paths; the moved-aside time stamp from its
// wall clock. Main thread only.
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "game/data/UserData.h"

namespace game {

class UserDataManager {
public:
    static constexpr const char* kFileName = "UserInfo.json";
    static constexpr const char* kProductName = "CritterBench";
    static constexpr int kMaxPhysicalPower = 5;
    // Larger files are not a record of ours; reading them whole would only stall start-up.
    static constexpr size_t kMaxFileBytes = 1 << 20;

    // The record, read and changed in place by the game.
    static ::game::UserData& UserData();
    // <data folder>/CritterBench/ and <data folder>/CritterBench/users/, with the final "/".
    static std::string AppHotfixResPath();
    static std::string UserPath();

    // Loads the file, or makes first-start data and saves it when there is no file.
    static void LoadUserData();
    // Writes the record; the failure, if any, is logged and returned.
    static engine::WriteResult SaveUserData();
    // Replaces the record with the first-start values.
    static void FirstInitData();

    static void OnPassCurLevel(int maxLevel, int num);
    // False (and nothing changes) when the balance would become negative.
    static bool OnCoinNumChange(int num);
    // type: 1 refresh, 2 hammer, 3 rocket; other types change nothing. Saves always.
    static void OnPropNumChange(int type, int num);
    static int GetPropNum(int type);
    // False (and nothing changes) when stamina would leave 0 ... 5.
    static bool OnPhysicalPowerChange(int num);
    static void SetTime(const DateTime& dateTime, float passTime);

    // Brings CurLevel into 1 ... levelCount (one warning when it was outside).
    static void ClampCurLevel(int levelCount);

    // Where the first-start language comes from (the localisation service's current
    // language); "English" until one is set.
    static void SetLanguageSource(std::function<std::optional<std::string>()> source);

    // True while the last save failed; lastSave says why.
    static bool saveFailed();
    static const engine::WriteResult& lastSave();
    // Forgets the record and the language source (tests).
    static void Reset();

private:
    static void Sanitize();
};

}  // namespace game
