#pragma once
// Volume fades for a sound source, on unscaled time so they go on while the game is
// paused, with the tween service's default ease. A new fade replaces one still
// running on the same source, so two fades never fight over its volume.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

namespace game {

class SoundExtensions {
public:
    // Starts `clip` silent and fades it up to `volume`.
    static engine::Tween PlayWithFadeIn(engine::AudioSource& source, engine::AudioClipPtr clip, float volume,
                                        float duration);
    // Fades from the current volume to `volume`; the source keeps playing.
    static engine::Tween StopWithFadeOut(engine::AudioSource& source, float volume, float duration);
    static engine::Tween AudioFade(engine::AudioSource& source, float start, float end, float duration);
};

}  // namespace game
