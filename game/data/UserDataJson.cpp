/*
 * Turns a UserData record into one line of JSON and back, mending damaged members on the way in.
 * Reading refuses text that nests too deep or is not a JSON object, then notes where the known
 * members sit in the parsed document, and last runs the member table over those notes. Each table
 * entry pairs a name with a reader that sets one field and returns nothing or a repair line. The
 * table runs in its own order, not the file's, because the highest level is checked against the
 * current level already read. A new member needs both a table entry and a place in Write.
 */
#include "game/data/UserDataJson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::ordered_json;
// What reading one member came to: nothing when it was taken as it stood, else the repair.
using Repair = std::optional<std::string>;

// The upper bound of both level members: the campaign's level count is not known here, and
// UserDataManager applies it later.
constexpr int kIntMax = std::numeric_limits<int>::max();

// The replace handler puts U+FFFD for bytes that are not valid UTF-8; the library's default would
// throw in the middle of a save or a repair line.
std::string JsonString(const std::string& s) {
    return Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
}

const char* Bool(bool b) { return b ? "true" : "false"; }

// A member's value as the repair line shows it: its JSON text, cut short when long (a
// damaged file may hold a huge text where a number belongs).
std::string Shown(const Json& v) {
    constexpr size_t kMaxShown = 40;
    std::string text = v.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "...";
    return text;
}

std::string LanguageText(const std::optional<std::string>& language) {
    return language ? JsonString(*language) : "null";
}

Repair Missing(const char* name, const std::string& used) {
    return fmt::format("\"{}\" is missing; using {}", name, used);
}

Repair WrongType(const char* name, const Json& v, const char* expected, const std::string& used) {
    return fmt::format("\"{}\" is {}, which is not {}; using {}", name, Shown(v), expected, used);
}

// A JSON number without a fraction, saturated to the 64-bit range (every bound a member
// has lies well inside it). Nothing for any other value.
std::optional<int64_t> WholeNumber(const Json& v) {
    // Tested first because is_number_integer is true for unsigned values too, and reading one
    // above INT64_MAX as int64_t would turn it negative.
    if (v.is_number_unsigned()) return static_cast<int64_t>(std::min<uint64_t>(v.get<uint64_t>(), INT64_MAX));
    if (v.is_number_integer()) return v.get<int64_t>();
    if (!v.is_number_float()) return std::nullopt;
    const double d = v.get<double>();
    // A float passes when it has no fraction: 3.0 gives 3, while 3.5 gives nothing.
    if (std::isnan(d) || d != std::floor(d)) return std::nullopt;
    // Casting a double outside the int64_t range is undefined, so both ends are caught first. 2^63
    // is already out of range, but -2^63 is exactly INT64_MIN and may be cast.
    if (d >= 0x1p63) return INT64_MAX;
    if (d < -0x1p63) return INT64_MIN;
    return static_cast<int64_t>(d);
}

// `value` brought into lo ... hi; the repair says which bound it crossed.
template <class T, class V>
Repair ClampInto(const char* name, const Json& v, V value, T lo, T hi, T& out,
                 const std::function<std::string(T)>& text) {
    // Compares in the wider type V before narrowing, so the final cast cannot overflow. A saved
    // CoinNum of 3000000000 does not fit an int; here it is found above 999999999 and becomes
    // 999999999.
    if (value < lo) {
        out = lo;
        return fmt::format("\"{}\" is {}, below {}; using {}", name, Shown(v), text(lo), text(lo));
    }
    if (value > hi) {
        out = hi;
        return fmt::format("\"{}\" is {}, above {}; using {}", name, Shown(v), text(hi), text(hi));
    }
    out = static_cast<T>(value);
    return std::nullopt;
}

std::string IntText(int i) { return std::to_string(i); }

// Reads one member into the record; `v` is null when the file lacks it.
using MemberReader = std::function<Repair(const char* name, const Json* v, UserData& d, const UserData& fallback)>;

struct Member {
    const char* name;
    MemberReader read;
};

// Makes a reader for one int field. The lambda captures the member pointer and bounds by value, so
// it stays valid in the static table after this call returns.
MemberReader WholeIn(int UserData::*field, int lo, int hi) {
    return [=](const char* name, const Json* v, UserData& d, const UserData& fallback) -> Repair {
        const int used = fallback.*field;
        if (!v) {
            d.*field = used;
            return Missing(name, IntText(used));
        }
        const std::optional<int64_t> n = WholeNumber(*v);
        if (!n) {
            d.*field = used;
            return WrongType(name, *v, "a whole number", IntText(used));
        }
        // A number out of range goes to the nearer bound, not to the fallback: PhysicalPower 9
        // becomes 5, and -2 becomes 0.
        return ClampInto<int>(name, *v, *n, lo, hi, d.*field, IntText);
    };
}

MemberReader Flag(bool UserData::*field) {
    return [=](const char* name, const Json* v, UserData& d, const UserData& fallback) -> Repair {
        const bool used = fallback.*field;
        if (v && v->is_boolean()) {
            d.*field = v->get<bool>();
            return std::nullopt;
        }
        d.*field = used;
        return v ? WrongType(name, *v, "true or false", Bool(used)) : Missing(name, Bool(used));
    };
}

Repair ReadPassTime(const char* name, const Json* v, UserData& d, const UserData& fallback) {
    const float used = fallback.AlreadyPssTime;
    // Whole numbers are welcome here, so 12 reads as 12.0. The value is checked as a double and
    // becomes a float only once it is in range.
    if (!v || !v->is_number()) {
        d.AlreadyPssTime = used;
        const std::string usedText = UserDataJson::FloatText(used);
        return v ? WrongType(name, *v, "a number", usedText) : Missing(name, usedText);
    }
    return ClampInto<float>(name, *v, v->get<double>(), 0.0f, UserData::kMaxPassTime, d.AlreadyPssTime,
                            UserDataJson::FloatText);
}

Repair ReadDateTime(const char* name, const Json* v, UserData& d, const UserData& fallback) {
    // A text that does not parse falls through to the same repair as a value of another type.
    if (v && v->is_string())
        if (auto t = DateTime::Parse(v->get_ref<const std::string&>())) {
            d.DateTime = *t;
            return std::nullopt;
        }
    d.DateTime = fallback.DateTime;
    const std::string used = fallback.DateTime.ToString();
    return v ? WrongType(name, *v, "a date and time", used) : Missing(name, used);
}

Repair ReadLanguage(const char* name, const Json* v, UserData& d, const UserData& fallback) {
    // A stored null is a valid value meaning no language is set, and is kept; only an absent
    // member takes the fallback's language.
    if (v && (v->is_null() || v->is_string())) {
        d.CurrentLanguage = v->is_null() ? std::nullopt : std::optional<std::string>(v->get<std::string>());
        return std::nullopt;
    }
    d.CurrentLanguage = fallback.CurrentLanguage;
    const std::string used = LanguageText(fallback.CurrentLanguage);
    return v ? WrongType(name, *v, "a text or null", used) : Missing(name, used);
}

// Read after CurLevel, which is its lower bound and its value in an older save.
Repair ReadHighestLevel(const char* name, const Json* v, UserData& d, const UserData&) {
    if (!v) {
        d.HighestLevelReached = d.CurLevel;
        return std::nullopt;
    }
    const std::optional<int64_t> n = WholeNumber(*v);
    if (!n) {
        d.HighestLevelReached = d.CurLevel;
        return WrongType(name, *v, "a whole number", IntText(d.CurLevel));
    }
    // With CurLevel 12 and a stored 7, this gives 12 and a repair line. The bound is the CurLevel
    // already repaired, not the one in the file.
    return ClampInto<int>(name, *v, *n, d.CurLevel, kIntMax, d.HighestLevelReached, IntText);
}

// In record order: a member's bounds may depend on those before it.
const Member kMembers[] = {
    {"CurLevel", WholeIn(&UserData::CurLevel, 1, kIntMax)},
    {"CoinNum", WholeIn(&UserData::CoinNum, 0, UserData::kMaxStock)},
    {"ResetProp", WholeIn(&UserData::ResetProp, 0, UserData::kMaxStock)},
    {"HammerProp", WholeIn(&UserData::HammerProp, 0, UserData::kMaxStock)},
    {"RocketProp", WholeIn(&UserData::RocketProp, 0, UserData::kMaxStock)},
    {"PhysicalPower", WholeIn(&UserData::PhysicalPower, 0, UserData::kMaxPhysicalPower)},
    {"DateTime", ReadDateTime},
    {"AlreadyPssTime", ReadPassTime},
    {"IsHammerUnlock", Flag(&UserData::IsHammerUnlock)},
    {"IsRocketUnlock", Flag(&UserData::IsRocketUnlock)},
    {"IsGuideFinish", Flag(&UserData::IsGuideFinish)},
    {"CurrentLanguage", ReadLanguage},
    {"ReportFirstEnter", Flag(&UserData::ReportFirstEnter)},
    {"HighestLevelReached", ReadHighestLevel},
};
constexpr size_t kMemberCount = std::size(kMembers);

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char holds for non-ASCII bytes on many platforms.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// The deepest nesting of arrays and objects outside strings. Exact for valid JSON; for
// invalid text it may be off, which does not matter because the parser refuses it.
int NestingDepth(std::string_view text) {
    // Counts brackets without recursion or allocation, so it can run ahead of the parser on text
    // of any shape. For {"a":[1]} the depth goes 1, 2, 1, 0 and the result is 2.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string and expose brackets
            // inside it to the count.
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
    // to_chars without a precision gives the shortest text that reads back to the same float, and
    // ignores the locale, so the decimal point is never a comma.
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, r.ptr);
    // 300 becomes 300.0, while 12.5 and 1e+20 stay as they are. The digit test keeps inf and nan
    // from gaining a suffix.
    if (text.find_first_of(".eE") == std::string::npos && text.find_first_of("0123456789") != std::string::npos)
        text += ".0";
    return text;
}

// Placeholders and arguments pair up by position, so a new member must go to the same place in
// both lists; doubled braces print single ones. A progress that is not finite is written as 0.0,
// because JSON has no text for infinity or NaN.
std::string UserDataJson::Write(const UserData& d) {
    return fmt::format(
        "{{\"CurLevel\":{},\"CoinNum\":{},\"ResetProp\":{},\"HammerProp\":{},\"RocketProp\":{},\"PhysicalPower\":{},"
        "\"DateTime\":\"{}\",\"AlreadyPssTime\":{},\"IsHammerUnlock\":{},\"IsRocketUnlock\":{},\"IsGuideFinish\":{},"
        "\"CurrentLanguage\":{},\"ReportFirstEnter\":{},\"HighestLevelReached\":{}}}",
        d.CurLevel, d.CoinNum, d.ResetProp, d.HammerProp, d.RocketProp, d.PhysicalPower, d.DateTime.ToString(),
        FloatText(std::isfinite(d.AlreadyPssTime) ? d.AlreadyPssTime : 0.0f), Bool(d.IsHammerUnlock),
        Bool(d.IsRocketUnlock), Bool(d.IsGuideFinish), LanguageText(d.CurrentLanguage), Bool(d.ReportFirstEnter),
        d.HighestLevelReached);
}

// Passes no repair list, so a caller of this form cannot tell a mended record from one taken as it
// stood.
std::optional<UserData> UserDataJson::Read(std::string_view text, std::string* why) {
    return Read(text, UserData::FirstStart("English"), nullptr, why);
}

std::optional<UserData> UserDataJson::Read(std::string_view text, const UserData& fallback,
                                           std::vector<std::string>* repairs, std::string* why) {
    auto fail = [&](std::string reason) -> std::optional<UserData> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    // Must come before the parse, since its purpose is to spare the parser deeply nested text.
    if (NestingDepth(text) > kMaxDepth) return fail(fmt::format("the file nests deeper than {} levels", kMaxDepth));
    // With exceptions off, invalid text comes back as a discarded value instead of a throw.
    const Json doc = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return fail(text.empty() ? "the file is empty" : "the file is not valid JSON");
    if (!doc.is_object()) return fail("the file is not a JSON object");

    // Pointers into doc, which must outlive them; null marks a member the file lacks. A later
    // spelling replaces an earlier one, so {"coinnum":5,"CoinNum":7} reads as 7.
    std::array<const Json*, kMemberCount> found{};
    for (const auto& [key, value] : doc.items())
        for (size_t i = 0; i < kMemberCount; ++i)
            if (SameIgnoringCase(key, kMembers[i].name)) found[i] = &value;
    UserData data;
    for (size_t i = 0; i < kMemberCount; ++i) {
        Repair repair = kMembers[i].read(kMembers[i].name, found[i], data, fallback);
        if (repair && repairs) repairs->push_back(std::move(*repair));
    }
    return data;
}

}  // namespace game
