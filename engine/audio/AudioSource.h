#pragma once
// A sound emitter on a GameObject: a clip, a volume, loop and mute switches, and the
// transport (Play, Pause, UnPause, Stop) plus overlapping one-shots. The source keeps
// its own playhead, advanced by unscaled frame time (sound does not slow down with the
// game's time scale), so isPlaying() and time() read the same headless and windowed;
// the engine's audio backend does the actual output. Disabling or destroying the
// source stops it.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    const AudioClipPtr& clip() const { return clip_; }
    // Changing the clip stops the one playing (as replacing a tape would).
    void SetClip(AudioClipPtr clip);

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]; applies at once to a playing clip
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Starts the clip from its beginning (nothing happens without a clip).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once at volume() * volumeScale over whatever else is playing.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);

    // True from Play until Stop or the end of a non-looping clip; false while paused.
    bool isPlaying() const { return playing_ && !paused_; }
    // Playhead of the main clip in seconds.
    double time() const { return time_; }

    void Update() override;
    void OnDisable() override;

private:
    float Gain() const { return mute_ ? 0.0f : volume_; }

    AudioClipPtr clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool voiced_ = false;  // a voice was started since the last Stop
    double time_ = 0.0;
};

}  // namespace engine
