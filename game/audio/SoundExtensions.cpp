/*
 * Builds volume fades as tweens, with AudioFade as the shared last step.
 */
#include "game/audio/SoundExtensions.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace game {

engine::Tween SoundExtensions::PlayWithFadeIn(engine::AudioSource& source, engine::AudioClipPtr clip, float volume,
                                              float duration) {
    source.SetClip(std::move(clip));
    // Silenced before Play, so the clip doesn't start at the old volume.
    source.SetVolume(0.0f);
    source.Play();
    return AudioFade(source, 0.0f, volume, duration);
}

engine::Tween SoundExtensions::StopWithFadeOut(engine::AudioSource& source, float volume, float duration) {
    // Starts from the live volume: a fade-in interrupted at 0.4 goes down from 0.4.
    return AudioFade(source, source.volume(), volume, duration);
}

engine::Tween SoundExtensions::AudioFade(engine::AudioSource& source, float start, float end, float duration) {
    engine::tween::Kill(source);
    // A weak handle, as the source may be destroyed mid-fade; later steps then do nothing.
    engine::Ref<engine::AudioSource> target(&source);
    engine::Tween fade = engine::tween::Float(source, start, end, duration, [target](float v) {
        if (target) target->SetVolume(v);
    });
    fade.SetUpdate(true);
    return fade;
}

}  // namespace game
