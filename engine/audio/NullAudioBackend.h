#pragma once
// The silent backend of headless runs. It keeps a log of the requests so tests can
// check what the game played, at what volume, looping or not. The log keeps the latest
// kMaxEvents requests (the older half goes when it is full), so a long headless run (a
// soak, a balance run) does not grow with every sound it plays.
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
    static constexpr size_t kMaxEvents = 4096;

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
    void Log(AudioEvent event);

    std::vector<AudioEvent> events_;
};

}  // namespace engine
