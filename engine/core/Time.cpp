/*
 * Forwards the static Time calls to the Engine instance, which holds the values, and reads the
 * monotonic clock for SteadyClock.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

double SteadyClock::Seconds() const {
    using namespace std::chrono;
    // The starting point of steady_clock is unspecified, so only the difference between two
    // readings has meaning.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

float Time::deltaTime() { return Engine::Get().deltaTime(); }
float Time::unscaledDeltaTime() { return Engine::Get().unscaledDeltaTime(); }
double Time::time() { return Engine::Get().time(); }
double Time::unscaledTime() { return Engine::Get().unscaledTime(); }
float Time::timeScale() { return Engine::Get().timeScale(); }
void Time::SetTimeScale(float scale) { Engine::Get().SetTimeScale(scale); }
int64_t Time::frameCount() { return Engine::Get().frameCount(); }
double Time::realtimeSinceStartup() { return Engine::Get().realtimeSinceStartup(); }
// Asks the engine's clock rather than system_clock, so an injected WallClock takes effect here.
std::chrono::system_clock::time_point Time::WallNow() { return Engine::Get().wallClock().Now(); }
int Time::targetFrameRate() { return Engine::Get().targetFrameRate(); }
void Time::SetTargetFrameRate(int fps) { Engine::Get().SetTargetFrameRate(fps); }

}  // namespace engine
