#pragma once
// Converters from a table cell's text to a field value.
//
// CsvConvert<V>::Parse(text) gives nothing for an empty text (the field keeps its
// zero or empty value), the value for a well-formed text, and throws CsvConvertError
// (with the reason) for a malformed one. Served types: the signed and unsigned
// integers of 8 to 64 bits (decimal, optional sign, nothing else), float, double and
// long double (decimal with point and exponent; infinities and NaN refused),
// std::string (as is), char (exactly one character), bool ("True"/"False" in any
// letter case) and every enumeration with EnumNames (a name in any case, or a number).
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/base/EnumNames.h"

namespace game {

class CsvConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class V>
struct CsvConvert;  // served types only

namespace detail {
std::string QuoteCell(std::string_view text);  // "\"text\"" for messages, shortened when long
}

template <class V>
    requires(std::is_integral_v<V> && !std::is_same_v<V, bool> && !std::is_same_v<V, char>)
struct CsvConvert<V> {
    static std::optional<V> Parse(std::string_view text) {
        if (text.empty()) return std::nullopt;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        if (*first == '+') ++first;
        V value{};
        auto [end, ec] = std::from_chars(first, last, value);
        if (first == last || (first != text.data() && *first == '-') || ec != std::errc() || end != last) {
            throw CsvConvertError(detail::QuoteCell(text) + (ec == std::errc::result_out_of_range
                                                                  ? " is out of range"
                                                                  : " is not a whole number"));
        }
        return value;
    }
};

template <class V>
    requires std::is_floating_point_v<V>
struct CsvConvert<V> {
    static std::optional<V> Parse(std::string_view text) {
        if (text.empty()) return std::nullopt;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        if (*first == '+') ++first;
        V value{};
        auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
        if (first == last || (first != text.data() && *first == '-') || ec != std::errc() || end != last ||
            !std::isfinite(value))
            throw CsvConvertError(detail::QuoteCell(text) + " is not a number");
        return value;
    }
};

template <>
struct CsvConvert<std::string> {
    static std::optional<std::string> Parse(std::string_view text) {
        if (text.empty()) return std::nullopt;
        return std::string(text);
    }
};

template <>
struct CsvConvert<char> {
    static std::optional<char> Parse(std::string_view text) {
        if (text.empty()) return std::nullopt;
        if (text.size() != 1) throw CsvConvertError(detail::QuoteCell(text) + " is not a single character");
        return text[0];
    }
};

template <>
struct CsvConvert<bool> {
    static std::optional<bool> Parse(std::string_view text) {
        if (text.empty()) return std::nullopt;
        if (detail::EqualsIgnoreCase(text, "true")) return true;
        if (detail::EqualsIgnoreCase(text, "false")) return false;
        throw CsvConvertError(detail::QuoteCell(text) + " is neither True nor False");
    }
};

template <NamedEnum V>
struct CsvConvert<V> {
    static std::optional<V> Parse(std::string_view text) {
        if (text.empty()) return std::nullopt;
        if (auto value = ParseEnum<V>(text)) return value;
        std::string names;
        for (const auto& entry : EnumNames<V>::entries) names += (names.empty() ? "" : ", ") + std::string(entry.second);
        throw CsvConvertError(detail::QuoteCell(text) + " is none of " + names);
    }
};

template <class V>
concept CsvConvertible = requires(std::string_view text) {
    { CsvConvert<V>::Parse(text) } -> std::same_as<std::optional<V>>;
};

}  // namespace game
