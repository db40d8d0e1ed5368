#pragma once
// The settings screen's three switches, kept in the engine's preferences as integers
// (1 on, 0 off): music under "game_bgm_on", sound effects under "game_music_on",
// vibration under "vibrate_switch". Read once when the instance is first used; a
// missing preference counts as on. A change is stored in memory and written to the
// preferences file at once, so a crash right after it does not lose it.
#include "game/base/Singleton.h"

namespace game {

class GameOptions : public Singleton<GameOptions> {
public:
    static constexpr const char* kMusicKey = "game_bgm_on";
    static constexpr const char* kSoundEffectsKey = "game_music_on";
    static constexpr const char* kVibrateKey = "vibrate_switch";

    bool IsMusicOn() const { return music_; }
    bool IsSoundEffectsOn() const { return soundEffects_; }
    bool IsVibrateOn() const { return vibrate_; }
    void SetIsMusicOn(bool on) { Set(music_, kMusicKey, on); }
    void SetIsSoundEffectsOn(bool on) { Set(soundEffects_, kSoundEffectsKey, on); }
    void SetIsVibrateOn(bool on) { Set(vibrate_, kVibrateKey, on); }

    // sourceType: 0 sound effects, 1 music; any other value is off.
    bool IsAudioOn(int sourceType) const;

private:
    friend class Singleton<GameOptions>;
    GameOptions();
    static void Set(bool& field, const char* key, bool on);

    bool music_;
    bool soundEffects_;
    bool vibrate_;
};

}  // namespace game
