#pragma once
// Keeps the player's progress (UserData) for the whole run and saves it as
// "UserInfo.json" under UserPath(): <data folder>/CritterBench/users/.
//
// Saving never costs the player their progress:
// - the file is replaced atomically (a crash leaves the old or the new record);
// - a write that fails (disk full, no permission) is logged and reported; the record
//   stays in memory and the next save writes it again;
// - a file that cannot be read as a record at all (not a JSON object) is moved aside
//   under a time-stamped name with one warning, and the game starts from first-start
//   data;
// - something that is not a file in place of the save (a directory, a FIFO, a link to
//   a device) is neither read nor moved nor replaced: the game starts from first-start
//   data with one warning, and its saves fail until the path is free again;
// - a save that is a symbolic link is read and written through the link;
// - a record with damaged members is repaired member by member (UserDataJson): each
//   repair is one warning naming the member, every other member is kept, the file as
//   read is kept beside the save as "UserInfo.json.before-repair-<time stamp>", and the
//   repaired record is saved;
// - a level beyond the campaign's last (an update that ships fewer levels) is played
//   as the last level, and the save keeps the player's own until their level moves.
//
// Every save stores the stamina timer with the current time (UTC), when a timer runs
// (SetStaminaTimerSource), so a game killed at any moment leaves the timer of its last
// save for the next start to go on from.
//
// Folders come from the current engine's paths; the time stamps from its wall clock.
// Main thread only.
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
    static constexpr const char* kBackupTag = "before-repair";
    static constexpr int kMaxPhysicalPower = ::game::UserData::kMaxPhysicalPower;
    // Larger files are not a record of ours; reading them whole would only stall start-up.
    static constexpr size_t kMaxFileBytes = 1 << 20;

    // The record, read and changed in place by the game.
    static ::game::UserData& UserData();
    // <data folder>/CritterBench/ and <data folder>/CritterBench/users/, with the final "/".
    static std::string AppHotfixResPath();
    static std::string UserPath();

    // Loads the file, or makes first-start data and saves it when there is no file.
    static void LoadUserData();
    // Writes the record; the failure, if any, is logged and returned. Inside a SaveBatch
    // the write waits for the batch's end (and reports success meanwhile).
    static engine::WriteResult SaveUserData();
    // Replaces the record with the first-start values.
    static void FirstInitData();

    // Moves the level by `num` within 1 ... maxLevel and saves; the highest level
    // reached follows a level moved past it.
    static void OnPassCurLevel(int maxLevel, int num);
    // False (and nothing changes) when the balance would leave 0 ... UserData::kMaxStock.
    static bool OnCoinNumChange(int num);
    // type: 1 refresh, 2 hammer, 3 rocket; other types change nothing. The stock stays
    // within 0 ... UserData::kMaxStock. Saves always.
    static void OnPropNumChange(int type, int num);
    static int GetPropNum(int type);
    // False (and nothing changes) when stamina would leave 0 ... 5.
    static bool OnPhysicalPowerChange(int num);
    // Stores the stamina pair and saves (while a stamina timer runs, every save stores
    // its own pair instead).
    static void SetTime(const DateTime& dateTime, float passTime);

    // The campaign has `levelCount` levels: a CurLevel beyond them becomes the last level
    // for play (one warning) while the save goes on holding the stored one, until the
    // player's level moves. Called again with more levels, the stored level comes back.
    static void ClampCurLevel(int levelCount);
    // The furthest level the hall may step to: the highest level reached, within the
    // campaign's `levelCount` levels.
    static int ReachableLevel(int levelCount);

    // Where the first-start language comes from (the localisation service's current
    // language); "English" until one is set.
    static void SetLanguageSource(std::function<std::optional<std::string>()> source);
    // Where the stamina timer's progress (seconds towards the next point) comes from;
    // nothing while no timer runs, and the stored pair is then kept as it is.
    static void SetStaminaTimerSource(std::function<std::optional<float>()> source);

    // While one lives, saves are held back and made once, when the last one ends:
    // changes that belong together (a level's reward and the next level) reach the file
    // in one write, so no kill can keep one and lose the other.
    class SaveBatch {
    public:
        SaveBatch();
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };

    // True while the last save failed; lastSave says why.
    static bool saveFailed();
    static const engine::WriteResult& lastSave();
    // Forgets the record, the sources and any batch (tests).
    static void Reset();

private:
    static engine::WriteResult Write();
};

}  // namespace game
