#pragma once
// Sound output through SDL2_mixer. Each voice (a source's main clip or one of its
// one-shots) gets a mixer channel, so effects overlap and the music loops on its own
// channel. Clips are handed to the mixer as in-memory WAV files, which it converts to
// the device's format once per clip. When no sound device can be opened the backend
// says so once in the log and stays silent; the game plays on.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // False when the device could not be opened (everything is then silent).
    bool open() const { return open_; }

    void Play(int source, const AudioClipPtr& clip, float volume, bool loop) override;
    void PlayOneShot(int source, const AudioClipPtr& clip, float volume) override;
    void Stop(int source) override;
    void Pause(int source) override;
    void Resume(int source) override;
    void SetVolume(int source, float volume) override;

private:
    struct Converted {
        AudioClipPtr clip;  // keeps the id from being reused while the chunk lives
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        int source = 0;  // who started what plays here last; 0 for nobody
        bool main = false;
    };

    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    int Start(int source, const AudioClipPtr& clip, float volume, int loops, bool main);
    // Channels the source currently sounds on (main voice only when asked).
    std::vector<int> ChannelsOf(int source, bool mainOnly) const;

    bool open_ = false;
    std::unordered_map<uint64_t, Converted> chunks_;
    std::vector<Channel> channels_;
};

}  // namespace engine
