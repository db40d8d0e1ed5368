#pragma once
// Loudness over a note's life: a linear rise over `attack`, an exponential fall with
// time constant `decay` towards `sustain`, held until the note's length, then a smooth
// (raised-cosine) fade over `release`. Every edge is gradual, so no note starts or ends
// with a click; a percussive note is sustain 0 with a short decay.
namespace game::content {

struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.0;
    double release = 0.03;

    // Level in [0, 1] at `t` seconds into a note held for `length` seconds.
    double Level(double t, double length) const;
    // Seconds until the level is 0 for good.
    double Span(double length) const { return length + release; }
};

}  // namespace game::content
