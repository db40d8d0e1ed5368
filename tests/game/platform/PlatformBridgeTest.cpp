/*
 * These tests check how AndroidAPI turns its operations into static Java calls and the answers
 * back into C++ values. The fake bridge starts without any class, so a test first calls Know, then
 * Initialize, which looks the classes up, and then reads the recorded calls. A missing class leads
 * to a fallback or to no call, while a call that fails in Java is thrown to the caller. The
 * closing tests turn to the shared PlatformAPI instance and the vibration option.
 */
#include <gtest/gtest.h>

#include "FakeJavaBridge.h"
#include "game/data/UserDataFixture.h"
#include "engine/platform/DesktopHaptics.h"
#include "game/platform/AndroidAPI.h"
#include "game/platform/PlatformAPI.h"
#include "game/platform/PlatformVibration.h"

namespace {

using engine::JavaType;
using engine::JavaValue;
using game::AndroidAPI;
using testing_support::FakeJavaBridge;

const std::string kId = "com.critterbench.game.";
// The order matters: it is the order in which Initialize looks the classes up, Know takes its
// classes from the front, and the tests name them by index. kId must stay above this list, as
// globals in one file are initialized from top to bottom.
const std::vector<std::string> kAllClasses{
    kId + "HostActivity",           kId + "util.Utility",
    kId + "hostInterface.HostBridge", kId + "analytics.AnalyticsHelper",
    kId + "notification.NotificationUtil", kId + "analytics.FirebaseAnalyticsHelper"};

class PlatformBridgeTest : public testing_support::UserDataFixture {
protected:
    PlatformBridgeTest() {
        auto fake = std::make_unique<FakeJavaBridge>();
        bridge = fake.get();
        engine.platform().SetJavaBridge(std::move(fake));
        game::PlatformAPI::SetAPI(nullptr);
        // BuildNo is shared by all tests and ends up in the version name, so a value left by one
        // would change another's result.
        game::PlatformAPI::BuildNo.clear();
    }
    ~PlatformBridgeTest() override { game::PlatformAPI::SetAPI(nullptr); }
    // Call this before Initialize, with a count of at most 6; a larger one would read past the end
    // of the list. Know(2) adds kAllClasses[0] and kAllClasses[1].
    void Know(size_t count) { bridge->classes.insert(kAllClasses.begin(), kAllClasses.begin() + long(count)); }

    FakeJavaBridge* bridge;
    AndroidAPI api;
};

TEST_F(PlatformBridgeTest, InitializeResolvesTheClassesInOrderAndStopsAtTheFirstMissing) {
    Know(2);  // activity and utility only
    std::vector<std::string> lines;
    engine::log::Capture capture([&](auto, const std::string& line) { lines.push_back(line); });
    api.Initialize();
    // The fake starts with debug output on, so false here shows that Initialize switched it off.
    EXPECT_FALSE(bridge->debugOutput);
    // Two names are found and the third is not, so the remaining three are not looked up at all.
    EXPECT_EQ(bridge->lookups, (std::vector<std::string>{kAllClasses[0], kAllClasses[1], kAllClasses[2]}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "API initialize failed!"), 1);
    EXPECT_TRUE(api.activityClass && api.androidUtility);
    EXPECT_FALSE(api.bridgeClass || api.analyticsHelperClass || api.notificationUtil || api.firebaseAnalyticsHelperClass);

    bridge->answers["getAppId"] = std::string("42");
    EXPECT_EQ(api.GetAppId(), "42");  // the classes found before the failure stay usable
    api.ContactUs();                  // the bridge class is missing: nothing is called
    // The one call is GetAppId's.
    EXPECT_EQ(bridge->calls.size(), 1u);
}

TEST_F(PlatformBridgeTest, WithoutTheJavaLayerEveryOperationAnswersItsFallback) {
    api.Initialize();  // desktop: nothing resolves
    EXPECT_EQ(api.GetAppId(), "0");
    EXPECT_EQ(api.GetInstallTime(), 0);
    EXPECT_EQ(api.GetVersionCode(), 0);
    EXPECT_FALSE(api.IsAppInstalled("x"));
    EXPECT_FALSE(api.OpenInMarket("x"));
    EXPECT_FALSE(api.GetNotifyPermissionState());
    EXPECT_FALSE(api.GetDeviceId());
    EXPECT_FALSE(api.GetOfflineNotifyToken());
    EXPECT_FALSE(api.eudd("text"));
    // With no answer from Java the built-in version is used. The dash is added even when the build
    // number is empty.
    EXPECT_EQ(api.GetVersionName(), std::string(CB_VERSION) + "-");
    game::PlatformAPI::BuildNo = "77";
    EXPECT_EQ(api.GetVersionName(), std::string(CB_VERSION) + "-77");
    api.HidePlatformSplash();
    api.ReportEventByFireBase("LevelStart", "{}");
    EXPECT_TRUE(bridge->calls.empty());
}

TEST_F(PlatformBridgeTest, CallsNameTheirClassMethodArgumentsAndResultType) {
    Know(6);
    api.Initialize();
    bridge->answers["getInstallTime"] = int64_t{1700000123456};
    bridge->answers["getVersionName"] = std::string("1.4");
    // Java answers in milliseconds and the result is in seconds, with the rest cut off:
    // 1700000123456 becomes 1700000123.
    EXPECT_EQ(api.GetInstallTime(), 1700000123);
    EXPECT_EQ(api.GetVersionName(), "1.4-");
    api.Vibrate(20, 3);
    api.ReportEvent(std::string("c"), std::nullopt, std::string("l"));
    api.ReportEventByFireBase("LevelStart", "{\"info\":\"\"}");
    api.ContactUs();

    // The checks below index into the calls, so a wrong count has to stop the test here. The calls
    // stand in the order made, from getInstallTime to sendFeedback.
    ASSERT_EQ(bridge->calls.size(), 6u);
    const auto& c = bridge->calls;
    EXPECT_EQ(c[0].cls, kAllClasses[1]);
    EXPECT_EQ(c[0].returns, JavaType::Long);
    EXPECT_EQ(c[1].cls, kAllClasses[0]);
    EXPECT_EQ(c[2].method, "vibrate");
    // A JavaValue compares by type as well as by value, so the integers are spelled out as 32-bit
    // ones.
    EXPECT_EQ(c[2].args, (std::vector<JavaValue>{int32_t{20}, int32_t{3}}));
    EXPECT_EQ(c[3].cls, kAllClasses[3]);
    EXPECT_EQ(c[3].method, "sendEvents");
    // A missing text crosses as a null in its own place, so the label stays the third argument.
    EXPECT_EQ(c[3].args, (std::vector<JavaValue>{std::string("c"), nullptr, std::string("l")}));
    EXPECT_EQ(c[4].cls, kAllClasses[5]);
    EXPECT_EQ(c[4].method, "sendEvent");
    EXPECT_EQ(c[4].args, (std::vector<JavaValue>{std::string("LevelStart"), std::string("{\"info\":\"\"}")}));
    EXPECT_EQ(c[5].cls, kAllClasses[2]);
    EXPECT_EQ(c[5].method, "sendFeedback");
}

TEST_F(PlatformBridgeTest, NotifyPermissionIsGrantedOnlyForTheAnswerOne) {
    Know(6);
    api.Initialize();
    // The values 2 and -1 would wrongly pass if the state were only tested for being non-zero.
    for (int answer : {0, 1, 2, -1}) {
        bridge->answers["getNotifyPermissionState"] = int32_t{answer};
        EXPECT_EQ(api.GetNotifyPermissionState(), answer == 1) << answer;
    }
}

TEST_F(PlatformBridgeTest, ByteArraysCrossAsSignedBytesAndComeBackAsUtf8) {
    Know(6);
    api.Initialize();
    const std::string answer = "ok \xC3\xA9";  // "ok é"
    // Java bytes are signed, so each byte from 0x80 up becomes negative: 0xC3 is 195 - 256 = -61
    // and 0xA9 is 169 - 256 = -87.
    bridge->answers["EUD"] = std::vector<int8_t>(answer.begin(), answer.end());
    // eud decodes its Base64 text before the call, so Java gets the bytes -1 and 0. eudd below
    // sends the bytes of its text as they are.
    EXPECT_EQ(api.eud(std::string("/wA=")), answer);  // Base64 of 0xFF 0x00
    EXPECT_EQ(bridge->calls.back().args, (std::vector<JavaValue>{std::vector<int8_t>{-1, 0}}));
    EXPECT_THROW(api.eud(std::string("not base64!")), std::invalid_argument);
    bridge->answers["EUDD"] = std::vector<int8_t>{'h', 'i'};
    EXPECT_EQ(api.eudd("\xC3\xA9"), "hi");
    EXPECT_EQ(bridge->calls.back().args, (std::vector<JavaValue>{std::vector<int8_t>{-61, -87}}));
}

TEST_F(PlatformBridgeTest, AJavaFailureReachesTheCaller) {
    Know(6);
    api.Initialize();
    bridge->failing.insert("hideAndroidSplash");
    // The class was found but the call gave no answer, which is an error; with the class missing,
    // the same operation just returns.
    EXPECT_THROW(api.HidePlatformSplash(), game::JavaCallError);
}

// The classes are all resolved here, so it is not a missing class that keeps the calls from being
// made.
TEST_F(PlatformBridgeTest, SaveUserIdCallsNothingOutsideAndroidEvenWithTheActivity) {
    Know(6);
    api.Initialize();
    api.SaveUserId(std::string("device"));
    api.SaveUserInfo(std::string("device"), std::string("token"));
    EXPECT_TRUE(bridge->calls.empty());
}

TEST_F(PlatformBridgeTest, TheSharedInstanceIsMadeOnFirstReadWithoutInitializing) {
    Know(6);
    game::IPlatformAPI& first = game::PlatformAPI::API();
    EXPECT_NE(dynamic_cast<AndroidAPI*>(&first), nullptr);
    EXPECT_EQ(&game::PlatformAPI::API(), &first);
    // The fake records lookups even for names it does not know, so an empty list shows that
    // Initialize was not run.
    EXPECT_TRUE(bridge->lookups.empty());
}

TEST_F(PlatformBridgeTest, VibrationFollowsTheOption) {
    auto& haptics = static_cast<engine::DesktopHaptics&>(engine.platform().haptics());
    game::PlatformVibration::Vibrate(20, game::ImpactFeedbackStyle::Light);
    game::GameOptions::Instance().SetIsVibrateOn(false);
    game::PlatformVibration::Vibrate(20, game::ImpactFeedbackStyle::Light);
    game::PlatformVibration::VibrateIOS(game::ImpactFeedbackStyle::Heavy);
    // Only the first request gets through; both later ones come after the option was turned off.
    EXPECT_EQ(haptics.vibrations(), (std::vector<int>{20}));
}

}  // namespace
