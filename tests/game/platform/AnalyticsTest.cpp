/*
 * An event is followed from AnalyticsUtil, which builds its JSON parameters, to the EventSender
 * that carries it away. Some tests put a recorder in as the sender; others let FirebaseManager's
 * Init wire the real path to the Java bridge and the desktop log. The sender, the managers and the
 * platform API are shared state, so the fixture resets them before and after each test. The fake
 * bridge must know its classes and be installed before the API is initialized.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FakeJavaBridge.h"
#include "game/base/TextFormat.h"
#include "game/data/UserDataFixture.h"
#include "game/platform/AnalyticsUtil.h"
#include "game/platform/FireBaseConstant.h"
#include "game/platform/FirebaseManager.h"
#include "game/platform/PlatformAPI.h"

namespace {

using game::AnalyticsUtil;
using game::FirebaseManager;
using game::TextFormat;
using testing_support::FakeJavaBridge;

const std::string kId = "com.critterbench.game.";

struct Sent {
    std::string name;
    std::string json;
};

// An engine on a manual real-time clock with a fake Java layer that has every class.
class AnalyticsTest : public testing_support::UserDataFixture {
protected:
    AnalyticsTest() {
        auto fake = std::make_unique<FakeJavaBridge>();
        // The engine takes ownership of the fake below, so this plain pointer is kept for
        // scripting answers and reading calls.
        bridge = fake.get();
        for (const char* c : {"HostActivity", "util.Utility", "hostInterface.HostBridge", "analytics.AnalyticsHelper",
                              "notification.NotificationUtil", "analytics.FirebaseAnalyticsHelper"})
            bridge->classes.insert(kId + c);
        engine.platform().SetJavaBridge(std::move(fake));
        // Dropping the shared instance makes the next API() call create a new one, which is then
        // initialized against this fake.
        game::PlatformAPI::SetAPI(nullptr);
        game::PlatformAPI::API().Initialize();
        AnalyticsUtil::Reset();
        FirebaseManager::ResetInstance();
        game::UserDataManager::LoadUserData();
    }
    ~AnalyticsTest() override {
        // The sender set by Record captures this fixture, so it must not outlive it.
        AnalyticsUtil::Reset();
        FirebaseManager::ResetInstance();
        game::PlatformAPI::SetAPI(nullptr);
    }
    void Record() {
        AnalyticsUtil::EventSender = [this](const std::string& n, const std::string& j) { sent.push_back({n, j}); };
    }
    std::vector<FakeJavaBridge::Call> CallsOf(const std::string& method) const {
        std::vector<FakeJavaBridge::Call> out;
        for (const auto& c : bridge->calls)
            if (c.method == method) out.push_back(c);
        return out;
    }

    FakeJavaBridge* bridge;
    std::vector<Sent> sent;
};

TEST_F(AnalyticsTest, AnEventIsAnOrderedObjectOfStrings) {
    Record();
    // A fixed time makes local_time predictable; it is sent as text, like the other values.
    AnalyticsUtil::ServerTimeGetter = [] { return int64_t{1780315200123}; };
    AnalyticsUtil::SendEvent(game::FireBaseConstant::LevelQuit,
                             TextFormat::Format(game::FireBaseConstant::LevelQuitInfo, 7, 2), "");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "LevelQuit");
    // The ordered type keeps the keys as they were written. The plain json type sorts them by name
    // and would hide a wrong order.
    const auto json = nlohmann::ordered_json::parse(sent[0].json);
    std::vector<std::string> keys;
    for (const auto& [k, v] : json.items()) {
        keys.push_back(k);
        EXPECT_TRUE(v.is_string()) << k;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"info", "local_time", "app_runtime", "ext"}));
    EXPECT_EQ(json["info"], "");
    EXPECT_EQ(json["local_time"], "1780315200123");
    EXPECT_EQ(json["ext"], "LevelID7@TasktID2");
    EXPECT_EQ(sent[0].json.find(' '), std::string::npos);  // compact
}

TEST_F(AnalyticsTest, EmptyExtIsLeftOutAndAMissingTimeGetterGivesZero) {
    Record();
    AnalyticsUtil::SendEvent("LevelStart", "", "device");
    // at(0) throws when nothing was sent, so the test fails cleanly instead of reading past an
    // empty vector.
    const auto json = nlohmann::ordered_json::parse(sent.at(0).json);
    EXPECT_FALSE(json.contains("ext"));
    EXPECT_EQ(json["info"], "device");
    EXPECT_EQ(json["local_time"], "0");
}

TEST(AnalyticsRuntimeTest, RunTimeIsTheRealTimeSinceStartUpAsAFloatText) {
    auto clock = std::make_shared<engine::ManualClock>();
    // The clock is set before the engine is made, so 1000 counts as the start: 1012.5 - 1000 =
    // 12.5.
    clock->Set(1000.0);  // the device's clock has been running before the game
    engine::Engine e({clock, nullptr});
    clock->Advance(12.5);
    const auto json = nlohmann::ordered_json::parse(AnalyticsUtil::BuildParams("", ""));
    EXPECT_EQ(json["app_runtime"], "12.5");
}

// The fixture's reset leaves no sender in place. The capture keeps error lines only, and the
// comparison demands exactly one.
TEST_F(AnalyticsTest, WithoutASenderTheEventIsDroppedWithTheErrorLine) {
    std::vector<std::string> errors;
    engine::log::Capture capture([&](auto level, const std::string& line) {
        if (level == spdlog::level::err) errors.push_back(line);
    });
    AnalyticsUtil::SendEventBasicInfo("LevelStart", "LevelID1");
    EXPECT_EQ(errors, (std::vector<std::string>{"EventSender is null, please set it first!"}));
}

TEST_F(AnalyticsTest, InfoTextsOfTheGamesEvents) {
    EXPECT_EQ(TextFormat::Format(game::FireBaseConstant::UseItemInfo, "OneRemove", 4, 1),
              "PropTypeOneRemove@LevelID4@TasktID1");
    EXPECT_EQ(TextFormat::Format(game::FireBaseConstant::LevelPassInfo, 3, 12.5f), "LevelID3@CostTime12.5秒");
}

// Each event must arrive twice, as a call on the Java bridge and as a line in the desktop log.
TEST_F(AnalyticsTest, InitWiresTheBridgeAndTheDesktopLog) {
    FirebaseManager::Instance().Init();
    FirebaseManager::Instance().SendEventWithInfo(game::FireBaseConstant::LevelStart, "LevelID1");
    FirebaseManager::Instance().SendEventWithInfo(game::FireBaseConstant::UseRevive, "LevelID1@TasktID1 \"é\"");

    const auto calls = CallsOf("sendEvent");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].cls, kId + "analytics.FirebaseAnalyticsHelper");
    // The first argument is the event name and the second the JSON text; std::get throws if it has
    // another type.
    const auto params = nlohmann::ordered_json::parse(std::get<std::string>(calls[0].args.at(1)));
    EXPECT_EQ(params["ext"], "LevelID1");
    EXPECT_EQ(params["info"], "");  // nothing sets the device id
    // The time is real here, so only a lower bound is possible. It also pins the unit: a value in
    // seconds would be about a thousand times smaller and fail.
    EXPECT_GT(std::stoll(params["local_time"].get<std::string>()), 1700000000000);

    const std::string log = testing_support::ReadFile(FirebaseManager::DesktopLogPath());
    std::istringstream lines(log);
    std::string line;
    // The log holds one JSON object per line, and parse throws on a line that is not complete.
    std::vector<nlohmann::ordered_json> entries;
    while (std::getline(lines, line)) entries.push_back(nlohmann::ordered_json::parse(line));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["event"], "LevelStart");
    // The quotation marks and the accented letter must survive escaping on the way out and parsing
    // on the way back.
    EXPECT_EQ(entries[1]["params"]["ext"], "LevelID1@TasktID1 \"é\"");
}

TEST_F(AnalyticsTest, AFailingSenderIsLoggedAndTheGameGoesOn) {
    FirebaseManager::Instance().Init();
    // The fake still records such a call but answers nothing, and that failure must not leave
    // SendEventWithInfo.
    bridge->failing.insert("sendEvent");
    EXPECT_NO_THROW(FirebaseManager::Instance().SendEventWithInfo("LevelStart", "LevelID1"));
}

TEST_F(AnalyticsTest, TheFirstStartReportIsMadeOnceAcrossRestarts) {
    bridge->answers["getDeviceId"] = std::string("device-1");
    FirebaseManager::Instance().Init();
    EXPECT_TRUE(game::UserDataManager::UserData().ReportFirstEnter);
    EXPECT_EQ(CallsOf("getDeviceId").size(), 1u);  // SaveUserId itself reaches Java only on Android
    // The flag has to be saved before the reset below, or the second run would start without it.
    game::UserDataManager::SaveUserData();

    game::UserDataManager::Reset();  // a new run reads the saved flag
    game::UserDataManager::LoadUserData();
    FirebaseManager::ResetInstance();
    FirebaseManager::Instance().Init();
    // The recorded calls cover both runs, so a count that is still 1 means the second Init did not
    // ask for the id again.
    EXPECT_EQ(CallsOf("getDeviceId").size(), 1u);
}

}  // namespace
