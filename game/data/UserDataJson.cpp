#include "game/data/UserDataJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::ordered_json;  // file order, so the last of two same-named members wins

std::string JsonString(const std::string& s) {
    return Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
}

const char* Bool(bool b) { return b ? "true" : "false"; }

bool ReadInt(const Json& v, int& out) {
    double d;
    if (v.is_number_integer()) {
        const int64_t i = v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX) ? INT64_MAX : v.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(i);
        return true;
    }
    if (!v.is_number_float()) return false;
    d = v.get<double>();
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(d);
    return true;
}

bool ReadFloat(const Json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // The shortest text of the largest float ("3.4028235e+38") reads as a double a little
    // above it; every double that rounds to a finite float is that float.
    constexpr double kRoundsToFinite = 0x1.ffffffp+127;  // halfway to the next power of two
    if (!std::isfinite(d) || std::fabs(d) >= kRoundsToFinite) return false;
    const float largest = std::numeric_limits<float>::max();
    out = std::fabs(d) > largest ? (d > 0 ? largest : -largest) : static_cast<float>(d);
    return true;
}

bool ReadBool(const Json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

struct Member {
    const char* name;
    std::function<bool(const Json&, UserData&)> read;
};

const Member kMembers[] = {
    {"CurLevel", [](const Json& v, UserData& d) { return ReadInt(v, d.CurLevel); }},
    {"CoinNum", [](const Json& v, UserData& d) { return ReadInt(v, d.CoinNum); }},
    {"ResetProp", [](const Json& v, UserData& d) { return ReadInt(v, d.ResetProp); }},
    {"HammerProp", [](const Json& v, UserData& d) { return ReadInt(v, d.HammerProp); }},
    {"RocketProp", [](const Json& v, UserData& d) { return ReadInt(v, d.RocketProp); }},
    {"PhysicalPower", [](const Json& v, UserData& d) { return ReadInt(v, d.PhysicalPower); }},
    {"DateTime",
     [](const Json& v, UserData& d) {
         if (!v.is_string()) return false;
         auto t = DateTime::Parse(v.get_ref<const std::string&>());
         if (!t) return false;
         d.DateTime = *t;
         return true;
     }},
    {"AlreadyPssTime", [](const Json& v, UserData& d) { return ReadFloat(v, d.AlreadyPssTime); }},
    {"IsHammerUnlock", [](const Json& v, UserData& d) { return ReadBool(v, d.IsHammerUnlock); }},
    {"IsRocketUnlock", [](const Json& v, UserData& d) { return ReadBool(v, d.IsRocketUnlock); }},
    {"IsGuideFinish", [](const Json& v, UserData& d) { return ReadBool(v, d.IsGuideFinish); }},
    {"CurrentLanguage",
     [](const Json& v, UserData& d) {
         if (v.is_null()) {
             d.CurrentLanguage.reset();
             return true;
         }
         if (!v.is_string()) return false;
         d.CurrentLanguage = v.get<std::string>();
         return true;
     }},
    {"ReportFirstEnter", [](const Json& v, UserData& d) { return ReadBool(v, d.ReportFirstEnter); }},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// The deepest nesting of arrays and objects outside strings. Exact for valid JSON; for
// invalid text it may be off, which does not matter because the parser refuses it.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::string UserDataJson::FloatText(float value) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, r.ptr);
    if (text.find_first_of(".eE") == std::string::npos && text.find_first_of("0123456789") != std::string::npos)
        text += ".0";
    return text;
}

std::string UserDataJson::Write(const UserData& d) {
    return fmt::format(
        "{{\"CurLevel\":{},\"CoinNum\":{},\"ResetProp\":{},\"HammerProp\":{},\"RocketProp\":{},\"PhysicalPower\":{},"
        "\"DateTime\":\"{}\",\"AlreadyPssTime\":{},\"IsHammerUnlock\":{},\"IsRocketUnlock\":{},\"IsGuideFinish\":{},"
        "\"CurrentLanguage\":{},\"ReportFirstEnter\":{}}}",
        d.CurLevel, d.CoinNum, d.ResetProp, d.HammerProp, d.RocketProp, d.PhysicalPower, d.DateTime.ToString(),
        FloatText(std::isfinite(d.AlreadyPssTime) ? d.AlreadyPssTime : 0.0f), Bool(d.IsHammerUnlock),
        Bool(d.IsRocketUnlock), Bool(d.IsGuideFinish), d.CurrentLanguage ? JsonString(*d.CurrentLanguage) : "null",
        Bool(d.ReportFirstEnter));
}

std::optional<UserData> UserDataJson::Read(std::string_view text, std::string* why) {
    auto fail = [&](std::string reason) -> std::optional<UserData> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (NestingDepth(text) > kMaxDepth) return fail(fmt::format("the file nests deeper than {} levels", kMaxDepth));
    const Json doc = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return fail(text.empty() ? "the file is empty" : "the file is not valid JSON");
    if (!doc.is_object()) return fail("the file is not a JSON object");
    UserData data;
    for (const auto& [key, value] : doc.items()) {
        for (const Member& m : kMembers) {
            if (!SameIgnoringCase(key, m.name)) continue;
            if (!m.read(value, data)) return fail(fmt::format("member \"{}\" has a value of the wrong type", key));
            break;
        }
    }
    return data;
}

}  // namespace game
