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

    // A save made `offline` seconds before now with the given stamina and timer (negative:
    // a time ahead of now, as after the clock was set back).
    void Saved(int power, double offline, float passTime) {
        auto& d = UserDataManager::UserData();
        d.PhysicalPower = power;
        d.AlreadyPssTime = passTime;
        const auto away =
            std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(offline));
        d.DateTime = DateTime::UtcFromTimePoint(wall->Now() - away);
    }
    PhysicalPowerController* Start() {
        return engine::GameObject::Create("PhysicalPower")->AddComponent<PhysicalPowerController>();
    }
    int Power() const { return UserDataManager::UserData().PhysicalPower; }
    // The game killed: nothing is saved, the next start reads the file.
    void KillAndRestart(PhysicalPowerController* running) {
        engine::Destroy(&running->gameObject());
        engine.Tick(0);
        UserDataManager::Reset();
        UserDataManager::LoadUserData();
    }
};

TEST_F(PhysicalPowerControllerTest, TheTimeAwayBecomesWholePointsAndThePartOfAnIntervalRunCarriesOn) {
    struct Case {
        int power;
        double offline;
        float passTime;
        int expectPower;
        float expectTime;
    };
    const Case cases[] = {
        {2, 950, 100, 5, 0},     // 1050 s: three points fill it, and a full timer rests at 0
        {2, 200, 50, 2, 250},    // 250 s: no point yet, carried over
        {2, 700, 0, 4, 100},     // 700 s: two points, and 100 s towards the next
        {1, 650, 20, 3, 70},     // 670 s: two points, 70 s towards the next
        {0, 1e7, 0, 5, 0},       // long away: full
        {5, 400, 50, 5, 50},     // full: the timer rested while away
        {4, 0, 1e30f, 5, 0},     // an absurd timer in memory refills without overflowing
        // The clock set back (or a time zone or daylight-saving change): the stored time
        // lies ahead and counts as now. Nothing is taken, nothing given.
        {3, -310, 0, 3, 0},
        {3, -1510, 120, 3, 120},
        {1, -700, 0, 1, 0},
        {2, -1e9, 290, 2, 290},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.power << " stamina, " << c.offline << " s away, " << c.passTime);
        Saved(c.power, c.offline, c.passTime);
        auto* ctrl = Start();
        EXPECT_EQ(Power(), c.expectPower);
        EXPECT_NEAR(ctrl->CurrentTime(), c.expectTime, 1e-3f);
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

// The zero date says no time was ever stored: it gives no refill (a game once killed
// before its first save must not come back full), and the stored timer carries on.
TEST_F(PhysicalPowerControllerTest, NoStoredTimeGivesNothing) {
    UserDataManager::FirstInitData();
    UserDataManager::UserData().PhysicalPower = 2;
    UserDataManager::UserData().AlreadyPssTime = 40.0f;
    auto* ctrl = Start();
    EXPECT_EQ(Power(), 2);
    EXPECT_EQ(ctrl->CurrentTime(), 40.0f);
}

// An older save's local time with its offset is read as the moment it names.
TEST_F(PhysicalPowerControllerTest, AnOlderSavesLocalTimeCountsInUniversalTime) {
    Saved(2, 0, 0);
    const std::string utc = UserDataManager::UserData().DateTime.ToString();  // "...T12:00:00Z"
    // The same clock reading 700 s earlier, written at UTC+08:00 by an older version.
    UserDataManager::UserData().DateTime = *DateTime::Parse("2026-06-01T19:48:20+08:00");
    ASSERT_EQ(utc, "2026-06-01T12:00:00Z");
    auto* ctrl = Start();
    EXPECT_EQ(Power(), 4);
    EXPECT_NEAR(ctrl->CurrentTime(), 100.0f, 1e-3f);
}

// A game killed at any moment leaves the timer of its last save: the next start goes on
// from there, neither refilling everything nor crediting the time twice.
TEST_F(PhysicalPowerControllerTest, AKilledGameGoesOnFromItsLastSave) {
    UserDataManager::FirstInitData();  // a first start: the file holds the zero date
    UserDataManager::SaveUserData();
    auto* ctrl = Start();
    UserDataManager::OnPhysicalPowerChange(-1);  // a level lost
    for (int i = 0; i < 300; ++i) engine.Tick(kFrame);  // 10 s of play
    wall->Advance(seconds(10));
    UserDataManager::OnPhysicalPowerChange(-1);  // another, saved with the timer at 10 s
    KillAndRestart(ctrl);
    EXPECT_EQ(UserDataManager::UserData().DateTime, DateTime::UtcFromTimePoint(wall->Now()));
    EXPECT_NEAR(UserDataManager::UserData().AlreadyPssTime, 10.0f, 2 * kFrame);

    wall->Advance(seconds(60));
    ctrl = Start();
    EXPECT_EQ(Power(), 3) << "not refilled to full";
    EXPECT_NEAR(ctrl->CurrentTime(), 70.0f, 2 * kFrame);
    KillAndRestart(ctrl);  // killed before anything saved: the same pair again
    wall->Advance(seconds(240));
    ctrl = Start();
    EXPECT_EQ(Power(), 4) << "310 s since the last save: one point, once";
    EXPECT_NEAR(ctrl->CurrentTime(), 10.0f, 2 * kFrame);
}

TEST_F(PhysicalPowerControllerTest, ThePointGivenInPlayIsSavedWithTheTimerStartedAfresh) {
    Saved(4, 0, 299.0f);
    auto* ctrl = Start();
    while (Power() == 4) engine.Tick(kFrame);
    KillAndRestart(ctrl);
    EXPECT_EQ(UserDataManager::UserData().PhysicalPower, 5);
    EXPECT_EQ(UserDataManager::UserData().AlreadyPssTime, 0.0f);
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

TEST_F(PhysicalPowerControllerTest, QuittingStoresTheTimeInUtcAndTheTimer) {
    Saved(2, 200, 50);
    Start();
    for (int i = 0; i < 30; ++i) engine.Tick(kFrame);
    wall->Advance(std::chrono::milliseconds(1500));
    engine.RequestQuit();

    UserDataManager::Reset();
    UserDataManager::LoadUserData();
    const auto& d = UserDataManager::UserData();
    EXPECT_EQ(d.DateTime, DateTime::UtcFromTimePoint(wall->Now()));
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
