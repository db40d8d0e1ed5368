/*
 * Keeps the stamina refill timer and turns full intervals into points. OnAwake hands the save code
 * a way to read the timer, then EnterGame credits the time since the last save. From then on
 * Update advances the same timer frame by frame, and points are given through UserDataManager.
 */
#include "game/level/PhysicalPowerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/data/UserDataManager.h"

namespace game {

static_assert(PhysicalPowerController::MaxPhysicalPower == UserData::kMaxPhysicalPower);
static_assert(PhysicalPowerController::RecoverTime == UserData::kMaxPassTime);

void PhysicalPowerController::OnAwake() {
    engine::Engine::Get().scenes().DontDestroyOnLoad(&gameObject());
    // Registered before EnterGame, whose saves already need the timer. The instance is looked up
    // at each call, so without a controller the source yields no value.
    UserDataManager::SetStaminaTimerSource([]() -> std::optional<float> {
        if (const PhysicalPowerController* running = Instance()) return running->CurrentTime();
        return std::nullopt;
    });
    EnterGame();
}

bool PhysicalPowerController::PhysicalPowerState() const {
    return UserDataManager::UserData().PhysicalPower < MaxPhysicalPower;
}

float PhysicalPowerController::GetOffLineTime() const {
    const DateTime& saved = UserDataManager::UserData().DateTime;
    if (saved.IsZeroDate()) return 0.0f;
    const double seconds = DateTime::UtcFromTimePoint(engine::Time::WallNow()).SecondsSince(saved);
    return static_cast<float>(std::max(0.0, seconds));
}

// Example with 2 of 5 points and 100 s stored: 560 s away make 660 s, so 2 points are given and 60
// s stay on the timer. With 1000 s away the 3 whole intervals fill the room of 3, and the timer
// goes to 0.
void PhysicalPowerController::EnterGame() {
    const auto& data = UserDataManager::UserData();
    const int room = MaxPhysicalPower - data.PhysicalPower;
    if (room <= 0) {
        // At full stamina the stored part of an interval is kept as it was, and no time away is
        // added.
        currentTime_ = data.AlreadyPssTime;
        return;
    }
    const double total = static_cast<double>(data.AlreadyPssTime) + GetOffLineTime();
    const double intervals = std::floor(total / RecoverTime);
    // The timer is set before the points are given: the save that gives them stores it.
    if (intervals >= room) {
        currentTime_ = 0.0f;
        UserDataManager::OnPhysicalPowerChange(room);
        return;
    }
    currentTime_ = static_cast<float>(std::fmod(total, static_cast<double>(RecoverTime)));
    if (intervals > 0) UserDataManager::OnPhysicalPowerChange(static_cast<int>(intervals));
}

void PhysicalPowerController::UpdatePhysicalPower(int recoverValue) { UserDataManager::OnPhysicalPowerChange(recoverValue); }

void PhysicalPowerController::Update() {
    if (engine::Engine::Get().devMode() && engine::Input::GetKeyDown(engine::Key::A))
        UserDataManager::OnPhysicalPowerChange(-1);
    // Tested after the developer key, so a point spent from full stamina restarts the timer in the
    // same frame.
    if (UserDataManager::UserData().PhysicalPower >= MaxPhysicalPower) return;
    if (currentTime_ < RecoverTime) {
        currentTime_ += engine::Time::deltaTime();
    } else {
        // Reset first: the save the point makes stores the timer, and a kill right after
        // must not find the full interval there again.
        currentTime_ = 0.0f;
        UserDataManager::OnPhysicalPowerChange(+1);
    }
}

void PhysicalPowerController::OnApplicationQuit() { UserDataManager::SaveUserData(); }

}  // namespace game
