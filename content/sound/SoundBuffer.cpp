/*
 * Sizes the buffer, then measures, scales and quantises the finished signal.
 */
#include "content/sound/SoundBuffer.h"

#include <algorithm>
#include <cmath>

namespace game::content {

// Rounds to the nearest sample, so a product just under a whole number does not lose one.
SoundBuffer::SoundBuffer(int sampleRate, double seconds, bool circular)
    : rate_(sampleRate), circular_(circular), data_(static_cast<size_t>(std::lround(seconds * sampleRate)), 0.0f) {}

float SoundBuffer::Peak() const {
    float p = 0.0f;
    for (float s : data_) p = std::max(p, std::fabs(s));
    return p;
}

void SoundBuffer::Normalize(float peak) {
    const float p = Peak();
    // Silence has no peak to divide by.
    if (p <= 0.0f) return;
    const float k = peak / p;
    for (float& s : data_) s *= k;
}

engine::AudioClipPtr SoundBuffer::ToClip(std::string name) const {
    std::vector<int16_t> pcm(data_.size());
    // Scaling by 32767 keeps both signs symmetric: -1 becomes -32767.
    for (size_t i = 0; i < data_.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(data_[i], -1.0f, 1.0f) * 32767.0f));
    return std::make_shared<engine::AudioClip>(std::move(name), std::move(pcm), rate_, 1);
}

}  // namespace game::content
