/*
 * Turns each backend call into an AudioEvent appended to a bounded log, and reads the started clip
 * names back from it.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

void NullAudioBackend::Log(AudioEvent event) {
    // Dropping half at once makes the shift rare: the 4097th event removes the oldest 2048 and
    // leaves 2049, so the next 2047 appends move nothing.
    if (events_.size() >= kMaxEvents)
        events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(kMaxEvents / 2));
    events_.push_back(std::move(event));
}

void NullAudioBackend::Play(int source, const AudioClipPtr& clip, float volume, bool loop) {
    Log({AudioEvent::Kind::Play, source, clip ? clip->name() : std::string(), volume, loop});
}

void NullAudioBackend::PlayOneShot(int source, const AudioClipPtr& clip, float volume) {
    Log({AudioEvent::Kind::OneShot, source, clip ? clip->name() : std::string(), volume, false});
}

// The fields left out take AudioEvent's defaults: no clip name, volume 0, no loop.
void NullAudioBackend::Stop(int source) { Log({AudioEvent::Kind::Stop, source}); }
void NullAudioBackend::Pause(int source) { Log({AudioEvent::Kind::Pause, source}); }
void NullAudioBackend::Resume(int source) { Log({AudioEvent::Kind::Resume, source}); }

void NullAudioBackend::SetVolume(int source, float volume) {
    Log({AudioEvent::Kind::Volume, source, std::string(), volume});
}

// Sees only what the log still holds; clips dropped by Log or ClearEvents are missing.
std::vector<std::string> NullAudioBackend::PlayedClips() const {
    std::vector<std::string> names;
    for (const auto& e : events_)
        if (e.kind == AudioEvent::Kind::Play || e.kind == AudioEvent::Kind::OneShot) names.push_back(e.clip);
    return names;
}

}  // namespace engine
