#pragma once
// Plays the game's sounds: one-shot effects on the effects source and the background
// music on the music source, each clip loaded by its sound name. The player's options
// gate both: an effect that is switched off is neither loaded nor played, and music is
// not started while music is off (a clip already playing is left alone). A clip name
// that cannot be loaded plays nothing. While it exists it is also the player behind the
// interface's button press sounds.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/base/Singleton.h"

namespace game {

class AudioManager : public SceneSingleton<AudioManager> {
public:
    static constexpr float kFadeInSeconds = 3.0f;

    // Wired by the scene: the music source loops, the effects source does not.
    engine::Ref<engine::AudioSource> musicEffect;
    engine::Ref<engine::AudioSource> soundEffect;

    // Plays `fileName` once over any effect already playing.
    void PlayShotWithLoad(const std::string& fileName, float volumeScale = 1.0f);
    // Starts the music `name` at `soundValue` (faded in over 3 s when asked); the same
    // clip already playing is not restarted.
    void PlayBgm(const std::string& name, float soundValue, bool isFadeIn);
    // Plays the music source's clip from its start, or stops it, whatever the options say.
    void OpenOrCloseBgm(bool isOPen);

private:
    void OnAwake() override;
    void OnDestroyed() override;
};

}  // namespace game
