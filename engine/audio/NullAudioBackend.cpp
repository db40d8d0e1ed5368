#include "engine/audio/NullAudioBackend.h"

namespace engine {

void NullAudioBackend::Play(int source, const AudioClipPtr& clip, float volume, bool loop) {
    events_.push_back({AudioEvent::Kind::Play, source, clip ? clip->name() : std::string(), volume, loop});
}

void NullAudioBackend::PlayOneShot(int source, const AudioClipPtr& clip, float volume) {
    events_.push_back({AudioEvent::Kind::OneShot, source, clip ? clip->name() : std::string(), volume, false});
}

void NullAudioBackend::Stop(int source) { events_.push_back({AudioEvent::Kind::Stop, source}); }
void NullAudioBackend::Pause(int source) { events_.push_back({AudioEvent::Kind::Pause, source}); }
void NullAudioBackend::Resume(int source) { events_.push_back({AudioEvent::Kind::Resume, source}); }

void NullAudioBackend::SetVolume(int source, float volume) {
    events_.push_back({AudioEvent::Kind::Volume, source, std::string(), volume});
}

std::vector<std::string> NullAudioBackend::PlayedClips() const {
    std::vector<std::string> names;
    for (const auto& e : events_)
        if (e.kind == AudioEvent::Kind::Play || e.kind == AudioEvent::Kind::OneShot) names.push_back(e.clip);
    return names;
}

}  // namespace engine
