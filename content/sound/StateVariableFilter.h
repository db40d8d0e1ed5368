#pragma once
// A resonant two-pole filter (trapezoidal state-variable form) that stays stable while
// its cutoff sweeps, which the whooshes and zaps rely on. One Process call yields the
// low-, band- and high-pass outputs of the same state.
namespace game::content {

class StateVariableFilter {
public:
    struct Out {
        double low, band, high;
    };
    explicit StateVariableFilter(int sampleRate) : rate_(sampleRate) {}

    // q around 0.7 is smooth; higher values ring at the cutoff.
    void Tune(double cutoffHz, double q);
    Out Process(double in);

private:
    int rate_;
    double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

}  // namespace game::content
