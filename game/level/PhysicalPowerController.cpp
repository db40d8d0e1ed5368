#include "game/level/PhysicalPowerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/data/UserDataManager.h"

namespace game {

namespace {
DateTime LocalNow() { return DateTime::LocalFromTimePoint(engine::Time::WallNow()); }
}  // namespace

void PhysicalPowerController::OnAwake() {
    engine::Engine::Get().scenes().DontDestroyOnLoad(&gameObject());
    EnterGame();
}

bool PhysicalPowerController::PhysicalPowerState() const {
    return UserDataManager::UserData().PhysicalPower < MaxPhysicalPower;
}

float PhysicalPowerController::GetOffLineTime() const {
    return static_cast<float>(LocalNow().SecondsSince(UserDataManager::UserData().DateTime));
}

void PhysicalPowerController::EnterGame() {
    const auto& data = UserDataManager::UserData();
    const double total = static_cast<double>(data.AlreadyPssTime) + GetOffLineTime();
    // Whole intervals, truncated towards zero. Anything beyond a full refill (or a full
    // drain, when the clock went back) acts the same, so the count is bounded before it
    // becomes an int: a save from year 1 gives some 2e8 intervals, more from a bad file.
    const int limit = 2 * MaxPhysicalPower;
    int n = static_cast<int>(std::clamp(std::trunc(total / RecoverTime), double(-limit), double(limit)));
    if (n != 0) {
        if (n + data.PhysicalPower >= MaxPhysicalPower) n = MaxPhysicalPower - data.PhysicalPower;
        UserDataManager::OnPhysicalPowerChange(n);
    } else {
        currentTime_ += static_cast<float>(total);
    }
}

void PhysicalPowerController::UpdatePhysicalPower(int recoverValue) { UserDataManager::OnPhysicalPowerChange(recoverValue); }

void PhysicalPowerController::Update() {
    if (engine::Engine::Get().devMode() && engine::Input::GetKeyDown(engine::Key::A))
        UserDataManager::OnPhysicalPowerChange(-1);
    if (UserDataManager::UserData().PhysicalPower >= MaxPhysicalPower) return;
    if (currentTime_ < RecoverTime) {
        currentTime_ += engine::Time::deltaTime();
    } else {
        UserDataManager::OnPhysicalPowerChange(+1);
        currentTime_ = 0.0f;
    }
}

void PhysicalPowerController::OnApplicationQuit() { UserDataManager::SetTime(LocalNow(), currentTime_); }

}  // namespace game
