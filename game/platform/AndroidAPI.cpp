/*
 * Turns platform operations into static Java calls. The public methods pack their arguments into
 * JavaValue lists and reach Java through Call, either directly, when they need a number or a flag,
 * or through CallText, CallVoid and CallBytesToText, which fix the return type and unpack the
 * answer. The state they share is the set of class handles, which start empty and are filled by
 * Initialize; an operation run before that takes its fallback path. An answer of an unexpected
 * type also ends in a fallback, while a failed call leaves as an exception.
 */
#include "game/platform/AndroidAPI.h"

#include <array>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/platform/PlatformAPI.h"

namespace game {

namespace {

using engine::JavaType;
using engine::JavaValue;

engine::IJavaBridge& Bridge() { return engine::Engine::Get().platform().javaBridge(); }

// A missing text becomes a null JavaValue, so it stays distinct from an empty string, which is
// passed on as a string.
JavaValue TextArg(const IPlatformAPI::Text& text) {
    if (!text) return nullptr;
    return *text;
}

// Strict decoder: four characters give 24 bits, hence up to three bytes. "TWE=" has the values 19,
// 22, 4 and one pad, so n is 0x4D6100 and the output is 0x4D 0x61, "Ma". An empty text gives an
// empty vector.
std::vector<uint8_t> DecodeBase64(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    // White space is dropped before the length is checked, so wrapped text decodes like the same
    // text on one line.
    std::string clean;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
    // Beyond rejecting cut-off text, this keeps the index i + k below within range for every
    // group.
    if (clean.size() % 4 != 0) throw std::invalid_argument("not Base64: length is not a multiple of 4");
    std::vector<uint8_t> out;
    for (size_t i = 0; i < clean.size(); i += 4) {
        const bool last = i + 4 == clean.size();
        int v[4];
        int pads = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = clean[i + static_cast<size_t>(k)];
            // Padding counts only in the last two places of the last group. Anywhere else '='
            // reaches value(), gets -1 and throws. The pads test in the other branch refuses a
            // character after a pad, as in "AB=C".
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pads;
            } else if (pads > 0 || (v[k] = value(c)) < 0) {
                throw std::invalid_argument("not Base64: unexpected character");
            }
        }
        const uint32_t n = uint32_t(v[0]) << 18 | uint32_t(v[1]) << 12 | uint32_t(v[2]) << 6 | uint32_t(v[3]);
        out.push_back(uint8_t(n >> 16));
        // One pad leaves two bytes and two pads leave one. The bits left over under the padding
        // are dropped without a check.
        if (pads < 2) out.push_back(uint8_t(n >> 8));
        if (pads < 1) out.push_back(uint8_t(n));
    }
    return out;
}

}  // namespace

std::string AndroidAPI::GetJavaClassName(std::string_view className) {
    return std::string(engine::Platform::kApplicationId) + "." + std::string(className);
}

void AndroidAPI::Initialize() {
    Bridge().SetDebugOutput(false);
    // The order decides what a miss costs: without util.Utility, activityClass is set, but
    // bridgeClass and the handles after it keep what they held, which is nothing on a first run.
    const std::array<std::pair<Handle*, const char*>, 6> classes{{
        {&activityClass, "HostActivity"},
        {&androidUtility, "util.Utility"},
        {&bridgeClass, "hostInterface.HostBridge"},
        {&analyticsHelperClass, "analytics.AnalyticsHelper"},
        {&notificationUtil, "notification.NotificationUtil"},
        {&firebaseAnalyticsHelperClass, "analytics.FirebaseAnalyticsHelper"},
    }};
    for (auto& [handle, name] : classes) {
        *handle = Bridge().FindClass(GetJavaClassName(name));
        // The handle was written before this test, so running Initialize again also empties the
        // handle of a class that is no longer found.
        if (!*handle) {
            engine::log::Warn("API initialize failed!");
            return;
        }
    }
}

// An empty result means just one thing here, a missing class, because a call the bridge could not
// complete throws instead. Callers turn the empty result into their fallback.
std::optional<JavaValue> AndroidAPI::Call(const Handle& cls, std::string_view method, std::vector<JavaValue> args,
                                          JavaType returns) {
    // Has to come before *cls, since dereferencing an empty optional is undefined.
    if (!cls) return std::nullopt;
    auto result = Bridge().CallStatic(*cls, method, args, returns);
    if (!result) throw JavaCallError("the Java method " + std::string(method) + " failed");
    return result;
}

IPlatformAPI::Text AndroidAPI::CallText(const Handle& cls, std::string_view method, std::vector<JavaValue> args) {
    auto result = Call(cls, method, std::move(args), JavaType::String);
    if (!result) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&*result)) return *text;
    return std::nullopt;  // a null Java string
}

// The result is dropped, so a missing class goes unnoticed, but a JavaCallError still reaches the
// caller.
void AndroidAPI::CallVoid(const Handle& cls, std::string_view method, std::vector<JavaValue> args) {
    Call(cls, method, std::move(args), JavaType::Void);
}

// Always calls on activityClass. An empty array from Java gives an empty text, whereas a missing
// class or a null answer gives nothing.
IPlatformAPI::Text AndroidAPI::CallBytesToText(std::string_view method, std::vector<int8_t> bytes) {
    auto result = Call(activityClass, method, {std::move(bytes)}, JavaType::ByteArray);
    if (!result) return std::nullopt;
    const auto* answer = std::get_if<std::vector<int8_t>>(&*result);
    if (!answer) return std::nullopt;
    return std::string(answer->begin(), answer->end());  // the bytes as UTF-8, bit for bit
}

IPlatformAPI::Text AndroidAPI::GetHttpHeader() { return CallText(androidUtility, "getHttpHeader"); }
IPlatformAPI::Text AndroidAPI::GetHttpPowerByHeader() { return CallText(androidUtility, "getHttpPowerByHeader"); }
IPlatformAPI::Text AndroidAPI::GetSocketHeader() { return CallText(androidUtility, "getSocketHeader"); }
IPlatformAPI::Text AndroidAPI::GetDeviceId() { return CallText(androidUtility, "getDeviceId"); }

// Two fallbacks: "0" when the class is missing, and an empty string when Java answers null.
std::string AndroidAPI::GetAppId() {
    if (!androidUtility) return "0";
    return CallText(androidUtility, "getAppId").value_or("");
}

int64_t AndroidAPI::GetInstallTime() {
    auto result = Call(androidUtility, "getInstallTime", {}, JavaType::Long);
    if (!result) return 0;
    const auto* ms = std::get_if<int64_t>(&*result);
    // Java answers in milliseconds; the integer division drops the rest, so 1700000000999 becomes
    // 1700000000.
    return ms ? *ms / 1000 : 0;
}

// The "-" and the build number are added in both cases. If Java answers null, the name part is
// empty, so a BuildNo of "57" gives "-57".
std::string AndroidAPI::GetVersionName() {
    if (!activityClass) return std::string(engine::Platform::kApplicationVersion) + "-" + PlatformAPI::BuildNo;
    return CallText(activityClass, "getVersionName").value_or("") + "-" + PlatformAPI::BuildNo;
}

int AndroidAPI::GetVersionCode() {
    auto result = Call(androidUtility, "getVersionCode", {}, JavaType::Int);
    if (!result) return 0;
    const auto* code = std::get_if<int32_t>(&*result);
    return code ? *code : 0;
}

void AndroidAPI::PerformHapticFeedback() { CallVoid(activityClass, "performHapticFeedback"); }
// The only call here that uses bridgeClass, and its Java name differs from the C++ one.
void AndroidAPI::ContactUs() { CallVoid(bridgeClass, "sendFeedback"); }
void AndroidAPI::RateUs() { CallVoid(activityClass, "rateUs"); }

// False covers a missing class and an answer that is not a bool, as well as a plain no.
bool AndroidAPI::IsAppInstalled(const std::string& appStoreId) {
    auto result = Call(androidUtility, "isAppInstalled", {appStoreId}, JavaType::Bool);
    const bool* answer = result ? std::get_if<bool>(&*result) : nullptr;
    return answer && *answer;
}

bool AndroidAPI::OpenInMarket(const std::string& appStoreId) {
    auto result = Call(androidUtility, "openInMarket", {appStoreId}, JavaType::Bool);
    const bool* answer = result ? std::get_if<bool>(&*result) : nullptr;
    return answer && *answer;
}

void AndroidAPI::PrintLog(const std::string& msg) { CallVoid(activityClass, "logMsg", {msg}); }
// int32_t{} settles which JavaValue alternative is stored, and the braces refuse a narrowing
// conversion at compile time.
void AndroidAPI::Vibrate(int vibrateTime) { CallVoid(activityClass, "vibrate", {int32_t{vibrateTime}}); }
// Uses the same Java method name as the form above; only the argument list tells the two apart.
void AndroidAPI::Vibrate(int vibrateTime, int effectType) {
    CallVoid(activityClass, "vibrate", {int32_t{vibrateTime}, int32_t{effectType}});
}

// Decoding comes before the class check, so invalid Base64 throws on desktop too, where no Java
// call would follow.
IPlatformAPI::Text AndroidAPI::eud(const std::string& str) { return eud(DecodeBase64(str)); }

IPlatformAPI::Text AndroidAPI::eud(const std::vector<uint8_t>& bytes) {
    // Java bytes are signed, so values above 127 wrap: 200 is sent as -56, with the same bits.
    return CallBytesToText("EUD", std::vector<int8_t>(bytes.begin(), bytes.end()));
}

// Unlike eud, this sends the characters of the string as they are, with no Base64 step.
IPlatformAPI::Text AndroidAPI::eudd(const std::string& str) {
    return CallBytesToText("EUDD", std::vector<int8_t>(str.begin(), str.end()));
}

void AndroidAPI::FollowSocialPlatform(const std::string& url) { CallVoid(activityClass, "followSocialPlatform", {url}); }
void AndroidAPI::SetLanguage(const std::string& language) { CallVoid(activityClass, "setLanguage", {language}); }
void AndroidAPI::CopyToClipboard(const std::string& input) { CallVoid(androidUtility, "copyToClipboard", {input}); }

void AndroidAPI::ReportEvent(const Text& category, const Text& action, const Text& label) {
    CallVoid(analyticsHelperClass, "sendEvents", {TextArg(category), TextArg(action), TextArg(label)});
}

// Only the action may be absent here; it then arrives as null.
void AndroidAPI::ReportRealTimeEvent(const std::string& category, const Text& action, const std::string& label) {
    CallVoid(analyticsHelperClass, "sendRealTimeEvents", {category, TextArg(action), label});
}

void AndroidAPI::ReportBasicAnalytics(int type) { CallVoid(analyticsHelperClass, "sendBasicEvents", {int32_t{type}}); }

void AndroidAPI::ReportEventByFireBase(const std::string& eventName, const std::string& paramsJson) {
    CallVoid(firebaseAnalyticsHelperClass, "sendEvent", {eventName, paramsJson});
}

void AndroidAPI::RecordFbAppEvent(const std::string& name) { CallVoid(activityClass, "logEvent", {name}); }

void AndroidAPI::RecordFbAppEvent(const std::string& name, const std::string& valueToSumString,
                                  const std::string& paramsString) {
    CallVoid(activityClass, "logEvent", {name, valueToSumString, paramsString});
}

void AndroidAPI::RecordPurchaseSuccess(const std::string& valueToSumString, const std::string& paramsString) {
    CallVoid(activityClass, "purchaseSuccess", {valueToSumString, paramsString});
}

void AndroidAPI::SaveUserId(const Text& userId) {
    // The platform constant is tested as well as the handle, so nothing is sent off Android even
    // if the class were found.
    if (engine::Platform::kRunsOnAndroid) CallVoid(activityClass, "saveUserId", {TextArg(userId)});
}

void AndroidAPI::SaveUserInfo(const Text& userId, const Text& token) {
    if (engine::Platform::kRunsOnAndroid) CallVoid(activityClass, "saveUserInfo", {TextArg(userId), TextArg(token)});
}

void AndroidAPI::HidePlatformSplash() { CallVoid(activityClass, "hideAndroidSplash"); }
void AndroidAPI::RestartShowSplash() { CallVoid(activityClass, "restartShowSplash"); }
void AndroidAPI::EndPreLoadingAnim() { CallVoid(activityClass, "endPreLoadingAnim"); }

// Java answers with an int, and only 1 counts as true; other numbers and a missing class give
// false.
bool AndroidAPI::GetNotifyPermissionState() {
    auto result = Call(notificationUtil, "getNotifyPermissionState", {}, JavaType::Int);
    const int32_t* state = result ? std::get_if<int32_t>(&*result) : nullptr;
    return state && *state == 1;
}

void AndroidAPI::CheckPermissionNotify() { CallVoid(notificationUtil, "checkPermissionToNotify"); }
void AndroidAPI::UploadOfflineNotifyToken() { CallVoid(notificationUtil, "uploadOfflineNotifyToken"); }
IPlatformAPI::Text AndroidAPI::GetOfflineNotifyToken() { return CallText(notificationUtil, "getOfflineNotifyToken"); }
IPlatformAPI::Text AndroidAPI::GetNotifyData() { return CallText(notificationUtil, "getOfflineNotifyData"); }
void AndroidAPI::ClearNotifyData() { CallVoid(notificationUtil, "clearNotifyData"); }

}  // namespace game
