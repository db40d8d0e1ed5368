#pragma once
// The game's view of the platform services of its Android application: device and
// version facts, store pages, the splash screen, analytics relays, notifications, the
// clipboard and haptics. A result the platform cannot give is std::nullopt ("nothing")
// for texts and the documented fallback for other values. PlatformAPI holds the
// instance in use.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class IPlatformAPI {
public:
    using Text = std::optional<std::string>;

    virtual ~IPlatformAPI() = default;

    virtual void Initialize() = 0;
    virtual Text GetHttpHeader() = 0;
    virtual Text GetHttpPowerByHeader() = 0;
    virtual Text GetSocketHeader() = 0;
    virtual Text GetDeviceId() = 0;
    virtual std::string GetAppId() = 0;
    // Seconds since 1970 at installation.
    virtual int64_t GetInstallTime() = 0;
    virtual std::string GetVersionName() = 0;
    virtual int GetVersionCode() = 0;
    virtual void PerformHapticFeedback() = 0;
    virtual void ContactUs() = 0;
    virtual void RateUs() = 0;
    virtual bool IsAppInstalled(const std::string& appStoreId) = 0;
    virtual bool OpenInMarket(const std::string& appStoreId) = 0;
    virtual void PrintLog(const std::string& msg) = 0;
    virtual void Vibrate(int vibrateTime) = 0;
    virtual void Vibrate(int vibrateTime, int effectType) = 0;
    // `str` is Base64; invalid Base64 throws std::invalid_argument.
    virtual Text eud(const std::string& str) = 0;
    virtual Text eud(const std::vector<uint8_t>& bytes) = 0;
    virtual Text eudd(const std::string& str) = 0;
    virtual void FollowSocialPlatform(const std::string& url) = 0;
    virtual void SetLanguage(const std::string& language) = 0;
    virtual void CopyToClipboard(const std::string& input) = 0;
    virtual void ReportEvent(const Text& category, const Text& action, const Text& label) = 0;
    virtual void ReportRealTimeEvent(const std::string& category, const Text& action, const std::string& label) = 0;
    virtual void ReportBasicAnalytics(int type) = 0;
    virtual void ReportEventByFireBase(const std::string& eventName, const std::string& paramsJson) = 0;
    virtual void RecordFbAppEvent(const std::string& name) = 0;
    virtual void RecordFbAppEvent(const std::string& name, const std::string& valueToSumString,
                                  const std::string& paramsString) = 0;
    virtual void RecordPurchaseSuccess(const std::string& valueToSumString, const std::string& paramsString) = 0;
    virtual void SaveUserId(const Text& userId) = 0;
    virtual void SaveUserInfo(const Text& userId, const Text& token) = 0;
    virtual void HidePlatformSplash() = 0;
    virtual void RestartShowSplash() = 0;
    virtual void EndPreLoadingAnim() = 0;
    virtual bool GetNotifyPermissionState() = 0;
    virtual void CheckPermissionNotify() = 0;
    virtual void UploadOfflineNotifyToken() = 0;
    virtual Text GetOfflineNotifyToken() = 0;
    virtual Text GetNotifyData() = 0;
    virtual void ClearNotifyData() = 0;
    virtual void LoginGameCenter() = 0;
};

}  // namespace game
