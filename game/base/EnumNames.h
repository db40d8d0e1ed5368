#pragma once
// Names of enumeration values, for warnings, tables and JSON.
//
// An enumeration opts in by specialising EnumNames<E> with a constexpr array `entries`
// of (value, name) pairs in declaration order:
//
//     template <> struct EnumNames<PropType> {
//         static constexpr std::array<std::pair<PropType, std::string_view>, 3> entries{{...}};
//     };
//
// EnumName gives a value's declared name (its number for a value with no name);
// ParseEnum accepts a declared name in any letter case or a decimal number, the way
// configuration tables write enumerations.
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace game {

template <class E>
struct EnumNames;  // specialised per enumeration

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::entries; };

template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& [v, name] : EnumNames<E>::entries)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

namespace detail {
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}
}  // namespace detail

// A declared name (any letter case) or a number in the range of the underlying type.
// A number need not be a declared value, as enumerations in tables may carry spare codes.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    for (const auto& [v, name] : EnumNames<E>::entries)
        if (detail::EqualsIgnoreCase(name, text)) return v;
    if (text.empty()) return std::nullopt;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (*first == '+') {
        ++first;
        if (first == last || *first == '-') return std::nullopt;
    }
    std::underlying_type_t<E> number{};
    auto [end, ec] = std::from_chars(first, last, number);
    if (ec != std::errc() || end != last) return std::nullopt;
    return static_cast<E>(number);
}

}  // namespace game
