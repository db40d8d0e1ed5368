#pragma once
// Game time (scaled by timeScale), unscaled time and the real-time clock.
// The real-time and wall clocks are injectable so tests and bots run faster than life.
#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

// Monotonic seconds since some fixed point (frame budgets, real-time delays).
class RealClock {
public:
    virtual ~RealClock() = default;
    virtual double Seconds() const = 0;
};

class SteadyClock final : public RealClock {
public:
    double Seconds() const override;
};

class ManualClock final : public RealClock {
public:
    double Seconds() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0.0;
};

// Calendar time of the device (offline refills, timestamps in saved data).
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::chrono::system_clock::time_point Now() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
};

class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(std::chrono::system_clock::time_point start = {}) : now_(start) {}
    std::chrono::system_clock::time_point Now() const override { return now_; }
    void Advance(std::chrono::milliseconds d) { now_ += d; }
    void Set(std::chrono::system_clock::time_point t) { now_ = t; }

private:
    std::chrono::system_clock::time_point now_;
};

// Static view of the current engine's clocks, as gameplay code reads them.
class Time {
public:
    static float deltaTime();          // scaled seconds of the current frame
    static float unscaledDeltaTime();  // real frame seconds, ignoring timeScale
    static double time();              // scaled seconds since start
    static double unscaledTime();      // unscaled seconds since start
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    static double realtimeSinceStartup();  // real-time clock seconds since the engine started
    static std::chrono::system_clock::time_point WallNow();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
