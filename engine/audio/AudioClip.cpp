/*
 * Checks and stores a clip's samples, and writes them out as WAV bytes. The constructor validates
 * the format once, so later divisions by the channel count cannot hit zero, and EncodeWav builds
 * header and samples through small little-endian writers.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <stdexcept>

namespace engine {

namespace {
// Atomic, so clips made on different threads still get different ids.
std::atomic<uint64_t> g_nextClipId{1};

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate), channels_(channels),
      id_(g_nextClipId++) {
    // Must come before the modulo below, which would divide by zero. Five samples on two channels
    // throw; an empty clip passes and has length 0.
    if (sampleRate_ <= 0 || channels_ <= 0) throw std::invalid_argument("audio clip needs a positive rate and channel count");
    if (samples_.size() % static_cast<size_t>(channels_) != 0)
        throw std::invalid_argument("audio clip samples are not whole frames");
}

std::vector<uint8_t> AudioClip::EncodeWav() const {
    const uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * sizeof(int16_t));
    const uint16_t blockAlign = static_cast<uint16_t>(channels_ * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts the bytes after this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data header,
    // then the samples.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, static_cast<uint16_t>(channels_));
    PutU32(out, static_cast<uint32_t>(sampleRate_));
    // Bytes per second: 44100 Hz stereo has a blockAlign of 4, giving 176400.
    PutU32(out, static_cast<uint32_t>(sampleRate_) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (int16_t s : samples_) PutU16(out, static_cast<uint16_t>(s));  // little-endian on every target
    return out;
}

}  // namespace engine
