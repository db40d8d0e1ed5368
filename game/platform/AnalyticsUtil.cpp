/*
 * Packs an analytics event into JSON and passes it to a sender set from outside.
 * SendEventBasicInfo fetches the basic info and calls SendEvent, which builds the parameters and
 * delivers them. The three static functions are shared by all calls; only the sender is required,
 * as the getters have fallbacks.
 */
#include "game/platform/AnalyticsUtil.h"

#include <charconv>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/platform/FireBaseConstant.h"

namespace game {

std::function<std::string()> AnalyticsUtil::BasicInfoGetter;
std::function<int64_t()> AnalyticsUtil::ServerTimeGetter;
std::function<void(const std::string&, const std::string&)> AnalyticsUtil::EventSender;

namespace {
// The shortest text that reads back as the same 32-bit float ("12.5", "0.1").
std::string FloatText(float value) {
    char buf[32];
    // Given no format or precision, to_chars writes the shortest exact form and ignores the
    // locale, so the decimal sign stays a point.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : "0";
}
}  // namespace

void AnalyticsUtil::SendEventBasicInfo(const std::string& eventName, const std::string& str) {
    const std::string info = BasicInfoGetter ? BasicInfoGetter() : std::string();
    SendEvent(eventName, str, info);
}

std::string AnalyticsUtil::BuildParams(const std::string& ext, const std::string& info) {
    // The ordered variant keeps the keys in the order they are added; the plain json type would
    // sort them.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    params[FireBaseParamsName::PARAMS_INFO] = info;
    // Times are sent as text, not as JSON numbers; without a time source the value is "0".
    params[FireBaseParamsName::LOCAL_TIME] = ServerTimeGetter ? std::to_string(ServerTimeGetter()) : "0";
    const float runtime = engine::Engine::Exists() ? float(engine::Engine::Get().realtimeSinceStartup()) : 0.0f;
    params[FireBaseParamsName::APP_RUNTIME] = FloatText(runtime);
    // An empty ext leaves its key out, while an empty info is still sent as an empty text.
    if (!ext.empty()) params[FireBaseParamsName::PARAMS_EXT] = ext;
    // Texts that are not valid UTF-8 are repaired rather than dropping the event.
    return params.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsUtil::SendEvent(const std::string& eventName, const std::string& ext, const std::string& info) {
    if (!EventSender) {
        engine::log::Error("EventSender is null, please set it first!");
        return;
    }
    const std::string json = BuildParams(ext, info);
    try {
        EventSender(eventName, json);
    } catch (const std::exception& e) {
        // A failed delivery is logged and goes no further, so it does not interrupt the caller.
        engine::log::Error("analytics event {} not delivered: {}", eventName, e.what());
    }
}

// Afterwards SendEvent only logs an error until a sender is set again.
void AnalyticsUtil::Reset() {
    BasicInfoGetter = nullptr;
    ServerTimeGetter = nullptr;
    EventSender = nullptr;
}

}  // namespace game
