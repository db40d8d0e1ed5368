#pragma once
// A mono float signal under construction: sounds are drawn into it (added, so layers
// mix), then it is levelled and quantised into an AudioClip. A buffer may be circular,
// for loops: whatever is drawn past its end wraps to its start, so a note ringing over
// the loop point continues seamlessly at the top of the next round.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game::content {

class SoundBuffer {
public:
    SoundBuffer(int sampleRate, double seconds, bool circular = false);

    int sampleRate() const { return rate_; }
    size_t size() const { return data_.size(); }
    double seconds() const { return static_cast<double>(data_.size()) / rate_; }
    size_t IndexOf(double seconds) const { return static_cast<size_t>(seconds * rate_ + 0.5); }

    // Adds `value` at sample `index` (wrapping when circular, dropped past the end otherwise).
    void Add(size_t index, float value) {
        if (index >= data_.size()) {
            if (!circular_ || data_.empty()) return;
            index %= data_.size();
        }
        data_[index] += value;
    }
    float operator[](size_t i) const { return data_[i]; }
    float& operator[](size_t i) { return data_[i]; }

    float Peak() const;
    // Scales the whole buffer so its peak is `peak` (a silent buffer stays silent).
    void Normalize(float peak);
    // Quantises to 16-bit PCM, clamping anything past full scale.
    engine::AudioClipPtr ToClip(std::string name) const;

private:
    int rate_;
    bool circular_;
    std::vector<float> data_;
};

}  // namespace game::content
