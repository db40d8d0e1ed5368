/*
 * Turns sound names into playback on two scene-wired sources. Each play request passes its option
 * switch, then a source check, then the clip lookup, and returns silently at the first that fails.
 * Button sounds enter through a handler installed on awake and follow the effects path.
 */
#include "game/audio/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "game/data/GameOptions.h"
#include "game/assets/AssetLoader.h"
#include "game/audio/AudioSourceType.h"
#include "game/audio/SoundExtensions.h"
#include "game/ui/ButtonSounds.h"

namespace game {

namespace {
bool IsOn(AudioSourceType type) { return GameOptions::Instance().IsAudioOn(static_cast<int>(type)); }

engine::AudioClipPtr LoadClip(const std::string& name) { return AssetLoader::TryGetAsset<engine::AudioClip>(name); }
}  // namespace

void AudioManager::OnAwake() {
    ButtonSounds::SetPlayer([](const std::string& name, float volume) {
        // Looks the manager up at each press instead of capturing this, so a handler that outlasts
        // its manager holds no dangling pointer; with no instance the press is silent.
        if (AudioManager* audio = Instance()) audio->PlayShotWithLoad(name, volume);
    });
}

void AudioManager::OnDestroyed() {
    // A newer manager may already have taken over the sounds; only the current one lets go.
    if (Instance() == this) ButtonSounds::SetPlayer(nullptr);
}

void AudioManager::PlayShotWithLoad(const std::string& fileName, float volumeScale) {
    if (!IsOn(AudioSourceType::Sfx) || !soundEffect) return;
    if (engine::AudioClipPtr clip = LoadClip(fileName)) soundEffect->PlayOneShot(clip, volumeScale);
}

void AudioManager::PlayBgm(const std::string& name, float soundValue, bool isFadeIn) {
    if (!IsOn(AudioSourceType::Music) || !musicEffect) return;
    engine::AudioClipPtr clip = LoadClip(name);
    if (!clip) return;
    // Both tests matter: the same clip, once stopped, starts again. While it plays, a different
    // soundValue is ignored too.
    if (musicEffect->clip() == clip && musicEffect->isPlaying()) return;
    if (isFadeIn) {
        SoundExtensions::PlayWithFadeIn(*musicEffect, clip, soundValue, kFadeInSeconds);
    } else {
        musicEffect->SetVolume(soundValue);
        musicEffect->SetClip(clip);
        musicEffect->Play();
    }
}

void AudioManager::OpenOrCloseBgm(bool isOPen) {
    if (!musicEffect) return;
    if (isOPen)
        musicEffect->Play();
    else
        musicEffect->Stop();
}

}  // namespace game
