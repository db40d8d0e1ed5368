#include "game/data/GameOptions.h"

#include "engine/core/Engine.h"
#include "engine/platform/Preferences.h"

namespace game {

namespace {
bool Read(const char* key) { return engine::Engine::Get().prefs().GetInt(key, 1) == 1; }
}  // namespace

GameOptions::GameOptions() : music_(Read(kMusicKey)), soundEffects_(Read(kSoundEffectsKey)), vibrate_(Read(kVibrateKey)) {}

void GameOptions::Set(bool& field, const char* key, bool on) {
    if (field == on) return;
    field = on;
    auto& prefs = engine::Engine::Get().prefs();
    prefs.SetInt(key, on ? 1 : 0);
    prefs.Save();  // a failure is logged there; the value stays dirty and is saved at quit
}

bool GameOptions::IsAudioOn(int sourceType) const {
    switch (sourceType) {
        case 0: return soundEffects_;
        case 1: return music_;
        default: return false;
    }
}

}  // namespace game
