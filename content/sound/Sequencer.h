#pragma once
// A tiny step sequencer for loops: notes and noise hits placed on a beat grid at a
// tempo, rendered into a circular buffer exactly the loop's length. Tails that ring past
// the end wrap round to the start, so the loop point is seamless when the clip repeats.
#include <vector>

#include "content/sound/NoiseBurst.h"
#include "content/sound/SoundBuffer.h"
#include "content/sound/Tone.h"

namespace game::content {

class Sequencer {
public:
    Sequencer(double bpm, int beats, int sampleRate) : bpm_(bpm), beats_(beats), rate_(sampleRate) {}

    double BeatSeconds() const { return 60.0 / bpm_; }
    // A note of MIDI pitch `midi` from `beat`, held `beats` beats, in the colour of `voice`.
    void Note(double beat, double beats, double midi, Tone voice);
    void Hit(double beat, NoiseBurst burst);
    SoundBuffer Render() const;

private:
    struct Placed {
        double at;  // seconds
        Tone tone;
    };
    struct PlacedHit {
        double at;
        NoiseBurst burst;
    };
    double bpm_;
    int beats_;
    int rate_;
    std::vector<Placed> notes_;
    std::vector<PlacedHit> hits_;
};

}  // namespace game::content
