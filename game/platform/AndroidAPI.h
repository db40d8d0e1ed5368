#pragma once
// IPlatformAPI over the engine's Java bridge: every operation is a static call into one
// of six Java classes of the Android application, named after the application
// identifier ("<id>.util.Utility" ...). Initialize() resolves the classes in a fixed
// order and stops at the first that is missing ("API initialize failed!"); the classes
// found before it stay usable. An operation whose class is missing does nothing and
// answers its fallback, which is what every operation does on desktop, where the
// bridge finds no class. A Java method that fails throws JavaCallError.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/IJavaBridge.h"
#include "game/platform/IPlatformAPI.h"

namespace game {

class JavaCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AndroidAPI final : public IPlatformAPI {
public:
    using Handle = std::optional<engine::JavaClass>;

    Handle activityClass;                 // HostActivity
    Handle androidUtility;                // util.Utility
    Handle bridgeClass;                   // hostInterface.HostBridge
    Handle analyticsHelperClass;          // analytics.AnalyticsHelper
    Handle notificationUtil;              // notification.NotificationUtil
    Handle firebaseAnalyticsHelperClass;  // analytics.FirebaseAnalyticsHelper

    // "<application id>.<className>".
    static std::string GetJavaClassName(std::string_view className);

    void Initialize() override;
    Text GetHttpHeader() override;
    Text GetHttpPowerByHeader() override;
    Text GetSocketHeader() override;
    Text GetDeviceId() override;
    std::string GetAppId() override;
    int64_t GetInstallTime() override;
    std::string GetVersionName() override;
    int GetVersionCode() override;
    void PerformHapticFeedback() override;
    void ContactUs() override;
    void RateUs() override;
    bool IsAppInstalled(const std::string& appStoreId) override;
    bool OpenInMarket(const std::string& appStoreId) override;
    void PrintLog(const std::string& msg) override;
    void Vibrate(int vibrateTime) override;
    void Vibrate(int vibrateTime, int effectType) override;
    Text eud(const std::string& str) override;
    Text eud(const std::vector<uint8_t>& bytes) override;
    Text eudd(const std::string& str) override;
    void FollowSocialPlatform(const std::string& url) override;
    void SetLanguage(const std::string& language) override;
    void CopyToClipboard(const std::string& input) override;
    void ReportEvent(const Text& category, const Text& action, const Text& label) override;
    void ReportRealTimeEvent(const std::string& category, const Text& action, const std::string& label) override;
    void ReportBasicAnalytics(int type) override;
    void ReportEventByFireBase(const std::string& eventName, const std::string& paramsJson) override;
    void RecordFbAppEvent(const std::string& name) override;
    void RecordFbAppEvent(const std::string& name, const std::string& valueToSumString,
                          const std::string& paramsString) override;
    void RecordPurchaseSuccess(const std::string& valueToSumString, const std::string& paramsString) override;
    void SaveUserId(const Text& userId) override;
    void SaveUserInfo(const Text& userId, const Text& token) override;
    void HidePlatformSplash() override;
    void RestartShowSplash() override;
    void EndPreLoadingAnim() override;
    bool GetNotifyPermissionState() override;
    void CheckPermissionNotify() override;
    void UploadOfflineNotifyToken() override;
    Text GetOfflineNotifyToken() override;
    Text GetNotifyData() override;
    void ClearNotifyData() override;
    // Game Center is Apple's; there is nothing to log in to on Android.
    void LoginGameCenter() override {}

private:
    // The Java result, or nothing when the class is missing; a failed call throws.
    std::optional<engine::JavaValue> Call(const Handle& cls, std::string_view method,
                                          std::vector<engine::JavaValue> args, engine::JavaType returns);
    Text CallText(const Handle& cls, std::string_view method, std::vector<engine::JavaValue> args = {});
    void CallVoid(const Handle& cls, std::string_view method, std::vector<engine::JavaValue> args = {});
    Text CallBytesToText(std::string_view method, std::vector<int8_t> bytes);
};

}  // namespace game
