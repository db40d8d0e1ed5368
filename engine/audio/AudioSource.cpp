/*
 * Keeps a source's playback state and playhead, and forwards changes to the engine's current
 * backend under the source's instance id. Update works out the end of the clip from frame time
 * instead of asking the backend. playing_ covers the main clip only, while voiced_ also remembers
 * one-shots, so Stop knows whether there may be something to silence.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
AudioBackend& Backend() { return Engine::Get().audio(); }
}  // namespace

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    if (playing_) Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (playing_) Backend().SetVolume(InstanceId(), Gain());
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (playing_) Backend().SetVolume(InstanceId(), Gain());
}

void AudioSource::Play() {
    if (!clip_) return;
    playing_ = true;
    paused_ = false;
    time_ = 0.0;
    voiced_ = true;
    Backend().Play(InstanceId(), clip_, Gain(), loop_);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
    // One-shots may still sound after the main clip ended, so any voice started since the
    // last stop counts.
    if (!voiced_) return;
    voiced_ = false;
    Backend().Stop(InstanceId());
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    Backend().Pause(InstanceId());
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    Backend().Resume(InstanceId());
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) return;
    // One-shots leave playing_ and time_ alone; voiced_ is what lets a later Stop reach them.
    // Volume 0.5 with scale 3 gives 1.5, clamped to 1.
    voiced_ = true;
    Backend().PlayOneShot(InstanceId(), clip, std::clamp(Gain() * volumeScale, 0.0f, 1.0f));
}

void AudioSource::Update() {
    if (!playing_ || paused_ || !clip_) return;
    time_ += Time::unscaledDeltaTime();
    const double length = clip_->length();
    if (time_ < length) return;
    // A loop keeps its overshoot: length 2.0 and time 2.05 continue at 0.05. An empty clip takes
    // the other branch, since fmod by zero gives NaN.
    if (loop_ && length > 0.0) {
        time_ = std::fmod(time_, length);
    } else {
        playing_ = false;  // the backend's voice ends by itself at the same point
        time_ = 0.0;
    }
}

void AudioSource::OnDisable() {
    // Stop may call Engine::Get(), which throws when no engine is current.
    if (Engine::Exists()) Stop();
}

}  // namespace engine
