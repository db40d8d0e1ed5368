#pragma once
// What the engine asks of a sound output. Every AudioSource has one main voice (Play,
// Stop, Pause, Resume, SetVolume act on it) and any number of one-shot voices that
// overlap it and each other; Stop silences all voices of the source. Sources are named
// by their instance id. Volumes are final gains in [0, 1] (source volume, mute and
// one-shot scale already applied). The engine owns one backend (engine.audio()):
// headless runs use NullAudioBackend, the windowed game SdlAudioBackend.
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts `clip` on the source's main voice from its beginning, replacing what it played.
    virtual void Play(int source, const AudioClipPtr& clip, float volume, bool loop) = 0;
    // Plays `clip` once on a fresh voice of the source, overlapping everything else.
    virtual void PlayOneShot(int source, const AudioClipPtr& clip, float volume) = 0;
    // Silences every voice of the source.
    virtual void Stop(int source) = 0;
    virtual void Pause(int source) = 0;
    virtual void Resume(int source) = 0;
    // Changes the gain of the source's main voice while it plays.
    virtual void SetVolume(int source, float volume) = 0;
};

}  // namespace engine
