#pragma once
// The silent backend of headless runs. It keeps a log of every request so tests can
// check what the game played, at what volume, looping or not.
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioEvent {
    enum class Kind { Play, OneShot, Stop, Pause, Resume, Volume };
    Kind kind;
    int source = 0;
    std::string clip;  // empty for Stop, Pause, Resume and Volume
    float volume = 0.0f;
    bool loop = false;
};

class NullAudioBackend final : public AudioBackend {
public:
    void Play(int source, const AudioClipPtr& clip, float volume, bool loop) override;
    void PlayOneShot(int source, const AudioClipPtr& clip, float volume) override;
    void Stop(int source) override;
    void Pause(int source) override;
    void Resume(int source) override;
    void SetVolume(int source, float volume) override;

    const std::vector<AudioEvent>& events() const { return events_; }
    // Names of the clips started so far (main voice and one-shots), in order.
    std::vector<std::string> PlayedClips() const;
    void ClearEvents() { events_.clear(); }

private:
    std::vector<AudioEvent> events_;
};

}  // namespace engine
