#pragma once
// Composite text formatting in the notation the game's texts are written in:
//
//     TextFormat::Format("{0:00}:{1:00}", 2, 5)      -> "02:05"
//     TextFormat::Format("{0:#,0}", 1234567)          -> "1,234,567"
//     TextFormat::Format("LevelID{0}@CostTime{1}秒", 3, 12.5f)
//     TextFormat::Number(1.23, "0.##M")               -> "1.23M"
//
// A place holder is {index[,alignment][:format]}; "{{" and "}}" stand for braces.
// Without a format, integers are written in decimal, floating-point values in their
// shortest round-trip form, bools as "True"/"False" and texts and characters as they
// are. Enumerations are not accepted: pass EnumName(value) or the number you mean.
//
// Number formats are custom numeric patterns:
//   0   a digit, zero when there is none      #   a digit, nothing when there is none
//   .   the decimal point (written only when decimals follow)
//   ,   between digit places: thousands separators; right before the point (or the
//       end of the digits): divides by 1000 per comma
//   \c  the character c literally;  '...' and "..." literal text;  anything else literal.
// Values are rounded half away from zero to the decimals the pattern shows, after
// taking floating-point values to 15 significant digits (so 12.345 with "0.##" gives
// "12.35"). A value that rounds to zero is written without a sign.
//
// Malformed place holders (an unclosed brace, an index with no value) throw
// TextFormatError: they are mistakes in the program's own texts.
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace game {

class TextFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class TextFormat {
public:
    // One value to format; built implicitly from numbers, bools and texts.
    class Arg {
    public:
        template <class T>
            requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                     std::is_signed_v<T>)
        Arg(T v) : value_(static_cast<int64_t>(v)) {}
        template <class T>
            requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                     std::is_unsigned_v<T>)
        Arg(T v) : value_(static_cast<uint64_t>(v)) {}
        Arg(float v) : value_(v) {}
        Arg(double v) : value_(v) {}
        Arg(bool v) : value_(v) {}
        // A character is text; it must outlive the formatting call, as arguments do.
        Arg(const char& c) : value_(std::string_view(&c, 1)) {}
        Arg(const char* v) : value_(std::string_view(v)) {}
        Arg(std::string_view v) : value_(v) {}
        Arg(const std::string& v) : value_(std::string_view(v)) {}

    private:
        friend class TextFormat;
        std::variant<int64_t, uint64_t, float, double, bool, std::string_view> value_;
    };

    template <class... A>
    static std::string Format(std::string_view pattern, const A&... args) {
        return FormatList(pattern, {Arg(args)...});
    }
    static std::string FormatList(std::string_view pattern, std::initializer_list<Arg> args);

    // A number written with a custom numeric pattern (the place holder's format part).
    template <class T>
        requires std::is_arithmetic_v<T>
    static std::string Number(T value, std::string_view pattern) {
        return FormatArg(Arg(value), pattern);
    }

private:
    static std::string FormatArg(const Arg& arg, std::string_view pattern);
};

}  // namespace game
