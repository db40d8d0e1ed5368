/*
 * Converts beats to seconds on entry and mixes only in Render, which leaves the lists unchanged.
 */
#include "content/sound/Sequencer.h"

namespace game::content {

// voice is a copy, so the caller's tone keeps its own pitch and length.
void Sequencer::Note(double beat, double beats, double midi, Tone voice) {
    voice.freq = Tone::Midi(midi);
    voice.length = beats * BeatSeconds();
    notes_.push_back({beat * BeatSeconds(), voice});
}

void Sequencer::Hit(double beat, NoiseBurst burst) { hits_.push_back({beat * BeatSeconds(), burst}); }

SoundBuffer Sequencer::Render() const {
    SoundBuffer out(rate_, beats_ * BeatSeconds(), /*circular=*/true);
    for (const Placed& n : notes_) n.tone.Render(out, n.at);
    for (const PlacedHit& h : hits_) h.burst.Render(out, h.at);
    return out;
}

}  // namespace game::content
