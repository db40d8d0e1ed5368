#include "game/level/PhysicalPowerController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "game/data/UserDataFixture.h"

using game::DateTime;
using game::PhysicalPowerController;
using game::UserDataManager;
using std::chrono::seconds;

namespace {

constexpr float kFrame = 1.0f / 30.0f;

class PhysicalPowerControllerTest : public testing_support::UserDataFixture {
protected:
    PhysicalPowerControllerTest() { UserDataManager::LoadUserData(); }

    // A save made `offline` seconds before now with the given stamina and timer.
    void Saved(int power, double offline, float passTime) {
        auto& d = UserDataManager::UserData();
        d.PhysicalPower = power;
        d.AlreadyPssTime = passTime;
        d.DateTime = DateTime::LocalFromTimePoint(wall->Now() - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                                   std::chrono::duration<double>(offline)));
    }
    PhysicalPowerController* Start() {
        return engine::GameObject::Create("PhysicalPower")->AddComponent<PhysicalPowerController>();
    }
    int Power() const { return UserDataManager::UserData().PhysicalPower; }
};

TEST_F(PhysicalPowerControllerTest, OfflineTimeBecomesWholePointsCappedAndTheRestIsDropped) {
    struct Case {
        int power;
        double offline;
        float passTime;
        int expectPower;
        float expectTime;
    };
    const Case cases[] = {
        {2, 950, 100, 5, 0},    // 1050 s: three points, capped at 5
        {2, 200, 50, 2, 250},   // 250 s: no point yet, carried over
        {2, 700, 0, 4, 0},      // 700 s: two points, the last 100 s are lost
        {0, 1e7, 0, 5, 0},      // long away: full
        {3, -700, 0, 1, 0},     // the clock went back 700 s: two points taken
        {1, -700, 0, 1, 0},     // ... unless that would go below 0
        {4, 0, 1e30f, 5, 0},    // an absurd stored timer refills without overflowing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.power << " stamina, " << c.offline << " s away, " << c.passTime);
        Saved(c.power, c.offline, c.passTime);
        auto* ctrl = Start();
        EXPECT_EQ(Power(), c.expectPower);
        EXPECT_FLOAT_EQ(ctrl->CurrentTime(), c.expectTime);
        engine::Destroy(&ctrl->gameObject());
        engine.Tick(0);
    }
}

TEST_F(PhysicalPowerControllerTest, ANewSaveStaysFull) {
    UserDataManager::FirstInitData();  // earliest DateTime, stamina 5
    auto* ctrl = Start();
    EXPECT_EQ(Power(), 5);
    EXPECT_FALSE(ctrl->PhysicalPowerState());
    EXPECT_EQ(ctrl->CurrentTime(), 0.0f);
}

TEST_F(PhysicalPowerControllerTest, CarriedOverTimeBringsThePointAfterTheRestOfTheInterval) {
    Saved(2, 200, 50);
    auto* ctrl = Start();
    int frames = 0;
    while (Power() == 2 && frames < 10000) {
        engine.Tick(kFrame);
        ++frames;
    }
    EXPECT_EQ(Power(), 3);
    EXPECT_NEAR(frames * kFrame, 50.0f, 3 * kFrame);  // the interval's rest plus the granting frame
    EXPECT_EQ(ctrl->CurrentTime(), 0.0f);
    EXPECT_TRUE(ctrl->PhysicalPowerState());
}

TEST_F(PhysicalPowerControllerTest, ThePointComesTheFrameAfterTheTimerPassesTheInterval) {
    Saved(4, 0, 299.9f);
    auto* ctrl = Start();
    ASSERT_FLOAT_EQ(ctrl->CurrentTime(), 299.9f);
    int frames = 0;
    while (ctrl->CurrentTime() < PhysicalPowerController::RecoverTime && frames < 100) {
        engine.Tick(kFrame);
        ++frames;
    }
    EXPECT_LE(frames, 4);  // 0.1 s of frames, give or take float rounding
    EXPECT_EQ(Power(), 4) << "still 4 on the frame the timer passes 300";
    engine.Tick(kFrame);
    EXPECT_EQ(Power(), 5);
    EXPECT_EQ(ctrl->CurrentTime(), 0.0f);
    for (int i = 0; i < 90; ++i) engine.Tick(kFrame);
    EXPECT_EQ(Power(), 5) << "never above the maximum";
    EXPECT_EQ(ctrl->CurrentTime(), 0.0f) << "the timer rests while full";
}

TEST_F(PhysicalPowerControllerTest, TheTimerFollowsGameTime) {
    Saved(3, 0, 0);
    auto* ctrl = Start();
    engine.SetTimeScale(0.0f);
    for (int i = 0; i < 30; ++i) engine.Tick(kFrame);
    EXPECT_EQ(ctrl->CurrentTime(), 0.0f);
    engine.SetTimeScale(2.0f);
    for (int i = 0; i < 30; ++i) engine.Tick(kFrame);
    EXPECT_NEAR(ctrl->CurrentTime(), 2.0f, 1e-3f);
}

TEST_F(PhysicalPowerControllerTest, QuittingStoresTheTimeAndTheTimer) {
    Saved(2, 200, 50);
    Start();
    for (int i = 0; i < 30; ++i) engine.Tick(kFrame);
    wall->Advance(std::chrono::milliseconds(1500));
    engine.RequestQuit();

    UserDataManager::Reset();
    UserDataManager::LoadUserData();
    const auto& d = UserDataManager::UserData();
    EXPECT_EQ(d.DateTime, DateTime::LocalFromTimePoint(wall->Now()));
    EXPECT_NEAR(d.AlreadyPssTime, 251.0f, 1e-3f);
    EXPECT_EQ(d.PhysicalPower, 2);
}

TEST_F(PhysicalPowerControllerTest, KeyASpendsAPointOnlyInDeveloperMode) {
    Saved(5, 0, 0);
    Start();
    engine.input().PushKey(engine::Key::A);
    engine.Tick(kFrame);
    EXPECT_EQ(Power(), 5);
    engine.SetDevMode(true);
    engine.input().PushKey(engine::Key::A);
    engine.Tick(kFrame);
    EXPECT_EQ(Power(), 4);
}

TEST_F(PhysicalPowerControllerTest, SurvivesSceneChanges) {
    engine.scenes().Register("Hall", "Scenes/Hall", [](engine::Scene&) {});
    auto* ctrl = Start();
    engine.scenes().LoadScene("Hall", engine::LoadSceneMode::Single);
    engine.Tick(kFrame);
    EXPECT_EQ(PhysicalPowerController::Instance(), ctrl);
    EXPECT_TRUE(engine::IsValid(ctrl));
}

}  // namespace
