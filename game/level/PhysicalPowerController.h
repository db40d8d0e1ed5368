#pragma once
// Refills stamina (UserData::PhysicalPower) by one point every RecoverTime seconds up
// to MaxPhysicalPower, counting the time the game was closed. Lives on an object that
// survives scene changes; created with the first scene.
//
// Every save of the user data stores CurrentTime with the current time in UTC (the
// controller is the save's stamina timer source), so the next start goes on from the
// last save whether the game quit or was killed. On creation EnterGame credits the time
// since then (AlreadyPssTime plus the seconds since DateTime): whole intervals become
// points, capped at the maximum, and the part of an interval already run carries on
// in CurrentTime. A stored time ahead of now (the clock was set back) counts as now, so
// changing the clock neither takes stamina nor gives any; the zero date (no time was
// ever stored) counts as now too. While stamina is full the timer rests, closed or
// not, and stamina filled by the credit rests at 0 as it does in play.
//
// Every frame CurrentTime advances by the frame's game time while stamina is below the
// maximum, and a point is added once it reaches RecoverTime.
//
// In developer mode (--dev) the key A spends a point, for trying the refill.
#include "game/base/Singleton.h"

namespace game {

class PhysicalPowerController : public SceneSingleton<PhysicalPowerController> {
public:
    static constexpr int MaxPhysicalPower = 5;
    static constexpr float RecoverTime = 300.0f;

    // Seconds accumulated towards the next point.
    float CurrentTime() const { return currentTime_; }
    // True while stamina is below the maximum (refilling).
    bool PhysicalPowerState() const;

    void EnterGame();
    // Seconds from the saved DateTime to now; 0 when it is ahead of now or was never stored.
    float GetOffLineTime() const;
    void UpdatePhysicalPower(int recoverValue);

    void Update() override;
    void OnApplicationQuit() override;

protected:
    void OnAwake() override;

private:
    float currentTime_ = 0.0f;
};

}  // namespace game
