#pragma once
// A sound held in memory: interleaved signed 16-bit PCM at a sample rate with one or
// more channels. Clips are shared (std::shared_ptr) between the asset registry, the
// sources that play them and the backend that may keep a converted copy.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels);

    const std::string& name() const { return name_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // Sample frames (one sample per channel each).
    size_t frames() const { return samples_.size() / static_cast<size_t>(channels_); }
    // Duration in seconds.
    double length() const { return static_cast<double>(frames()) / sampleRate_; }
    // Unique for the run; backends key their converted copies by it.
    uint64_t id() const { return id_; }

    // The clip as a complete RIFF/WAVE file (PCM, 16-bit), for decoders that take files.
    std::vector<uint8_t> EncodeWav() const;

private:
    std::string name_;
    std::vector<int16_t> samples_;
    int sampleRate_;
    int channels_;
    uint64_t id_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
