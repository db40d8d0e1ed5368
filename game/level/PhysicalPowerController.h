#pragma once
// Refills stamina (UserData::PhysicalPower) by one point every RecoverTime seconds up
// to MaxPhysicalPower, counting the time the game was closed. Lives on an object that
// survives scene changes; created with the first scene.
//
// On creation EnterGame credits the time since the last quit (AlreadyPssTime plus the
// seconds since DateTime): whole intervals become points, capped at the maximum, and
// the rest is dropped; less than one interval carries over into CurrentTime. Every
// frame CurrentTime advances by the frame's game time while stamina is below the
// maximum, and a point is added once it reaches RecoverTime. On quit, the current
// local time and CurrentTime are saved for the next start.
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
    // Seconds from the saved DateTime to now, local time.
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
