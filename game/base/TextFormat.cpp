/*
 * Turns values into text in two stages: FormatList walks a pattern, copies its literal bytes and
 * hands each place holder's value to FormatArg, which picks a path by the value's type. Without a
 * number format, integers go to std::to_string and floating-point values to Shortest. With one, a
 * finite number becomes a Decimal, a run of digits with a movable point, which CustomNumber
 * scales, rounds and lays out over the pattern's tokens. Rounding therefore works on decimal
 * digits and not on binary fractions. No state is kept between calls.
 */
#include "game/base/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace game {
namespace {

// A finite number as decimal digits: value = digits x 10^(point - digits.size()).
// Zero has no digits.
struct Decimal {
    // Set for non-zero values only: zero is the default Decimal, so "-0" is never written.
    bool negative = false;
    std::string digits;
    // Number of digits before the decimal point. It may exceed digits.size() or be negative: 1200
    // is "12" with point 4, 0.05 is "5" with point -1.
    int point = 0;

    // Dropping trailing zeros leaves the value unchanged, because point counts from the front.
    void Normalise() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        if (digits.empty()) *this = Decimal{};
    }

    // Keeps `decimals` places and rounds by the first digit dropped, whatever the sign. 12.345 to
    // two places: "12345" with point 2 keeps 4 digits, the dropped '5' rounds up, and "1235"
    // remains.
    void RoundToDecimals(int decimals) {
        const int keep = point + decimals;
        if (keep >= static_cast<int>(digits.size())) return;
        // The first dropped place lies before the first stored digit, so it is a zero and the
        // value rounds to zero: 0.004 to one place has point -2 and keep -1.
        if (keep < 0) {
            *this = Decimal{};
            return;
        }
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            int i = keep - 1;
            // Carries through nines. When every kept digit was a nine, or none was kept, a new
            // leading 1 moves the point: 9.99 to one place goes "99", "00", "100" with point 2,
            // that is 10.
            for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.insert(digits.begin(), '1');
                ++point;
            }
        }
        Normalise();
    }
};

Decimal FromUnsigned(uint64_t v, bool negative) {
    Decimal d;
    if (v == 0) return d;
    d.negative = negative;
    d.digits = std::to_string(v);
    d.point = static_cast<int>(d.digits.size());
    d.Normalise();
    return d;
}

// `significant` must be at least 2, as the fraction is read from index 2 of the text, behind the
// point. 0.05 prints with exponent -02, which gives point -2 + 1 = -1.
Decimal FromFloating(double v, int significant) {
    Decimal d;
    if (v == 0.0) return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(v));
    // buf reads "d.ddde[+-]xx"
    std::string text(buf);
    const size_t e = text.find('e');
    d.negative = v < 0;
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.point = std::atoi(text.c_str() + e + 1) + 1;
    d.Normalise();
    return d;
}

// Shortest round-trip text: fixed notation for exponents -5..14, else d.dddE+xx.
template <class F>
std::string Shortest(F v) {
    // NaN and infinity leave first, because their text has no exponent for the code below to find.
    // The zero test also catches -0.0, which so loses its sign.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-∞" : "∞";
    if (v == 0) return "0";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string text(buf, end);
    std::string sign;
    if (text[0] == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    const size_t e = text.find('e');
    // A one-digit mantissa such as "5e+00" has no point: 'e' stands at index 1 and there is no
    // fraction to copy.
    std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : "");
    const int exp = std::atoi(text.c_str() + e + 1);
    if (exp >= 15 || exp < -5) {
        std::string out = sign + digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char ebuf[16];
        std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        return out + ebuf;
    }
    // Places the point among the digits: 12.5 is "125" with point 2 and is split; 0.05 has point
    // -1 and gets one zero after "0."; 1200 is "12" with point 4 and gets two zeros at the end.
    const int point = exp + 1;
    std::string out;
    if (point <= 0) {
        out = "0." + std::string(-point, '0') + digits;
    } else if (point >= static_cast<int>(digits.size())) {
        out = digits + std::string(point - digits.size(), '0');
    } else {
        out = digits.substr(0, point) + "." + digits.substr(point);
    }
    return sign + out;
}

// One parsed piece of a custom numeric pattern.
struct Token {
    enum Kind { Zero, Hash, Point, Comma, Literal } kind;
    std::string text;  // for literals
    bool IsDigit() const { return kind == Zero || kind == Hash; }
};

// Works byte by byte. A multi-byte UTF-8 character becomes several literals, which are written in
// the same order and so join up again.
std::vector<Token> Tokenise(std::string_view pattern) {
    std::vector<Token> tokens;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        switch (c) {
            case '0': tokens.push_back({Token::Zero, {}}); break;
            case '#': tokens.push_back({Token::Hash, {}}); break;
            case '.': tokens.push_back({Token::Point, {}}); break;
            case ',': tokens.push_back({Token::Comma, {}}); break;
            case '\\':
                // The escaped byte is consumed here, so "\#" does not become a digit place. A
                // backslash at the very end writes nothing.
                if (i + 1 < pattern.size()) tokens.push_back({Token::Literal, std::string(1, pattern[++i])});
                break;
            case '\'':
            case '"': {
                const size_t close = pattern.find(c, i + 1);
                // An unclosed quote takes the rest of the pattern as literal text.
                const size_t stop = close == std::string_view::npos ? pattern.size() : close;
                tokens.push_back({Token::Literal, std::string(pattern.substr(i + 1, stop - i - 1))});
                i = stop;
                break;
            }
            default: tokens.push_back({Token::Literal, std::string(1, c)}); break;
        }
    }
    return tokens;
}

// Reads the places and commas first, then scales and rounds the value, then writes it token by
// token. Only the first point is the decimal point; later ones write nothing, and digit places
// after them are further decimals.
std::string CustomNumber(Decimal value, std::string_view pattern) {
    std::vector<Token> tokens = Tokenise(pattern);
    size_t pointAt = tokens.size();
    for (size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind == Token::Point) {
            pointAt = i;
            break;
        }

    // Digit places on each side of the point, and what the commas mean.
    int intPlaces = 0, minInt = 0, decPlaces = 0, minDec = 0, scale = 0;
    bool grouping = false;
    for (size_t i = 0; i < pointAt; ++i) {
        if (!tokens[i].IsDigit()) continue;
        ++intPlaces;
        // Every place from the first 0 up to the point demands a digit, a # included: "0#" shows
        // at least two digits, "#,0" at least one.
        if (tokens[i].kind == Token::Zero && minInt == 0) minInt = 1;
        else if (minInt > 0) ++minInt;
    }
    for (size_t i = pointAt + 1; i < tokens.size(); ++i) {
        if (!tokens[i].IsDigit()) continue;
        ++decPlaces;
        // The last 0 sets the least number of decimals: "0.0#" keeps one, "0.#0" keeps two.
        if (tokens[i].kind == Token::Zero) minDec = decPlaces;
    }
    {
        bool digitBefore = false;
        for (size_t i = 0; i < pointAt; ++i) {
            if (tokens[i].IsDigit()) {
                digitBefore = true;
                continue;
            }
            if (tokens[i].kind != Token::Comma) continue;
            size_t run = i;
            while (run < pointAt && tokens[run].kind == Token::Comma) ++run;
            bool digitAfter = false;
            for (size_t j = run; j < pointAt; ++j) digitAfter = digitAfter || tokens[j].IsDigit();
            // A run of commas scales when digit places stand before it and none between it and the
            // point. With digits on both sides it groups; ahead of all digits it means nothing.
            if (digitBefore && !digitAfter) scale += static_cast<int>(run - i);
            else if (digitBefore) grouping = true;
            i = run - 1;
        }
    }

    // Scaling comes before rounding, so the decimals apply to the scaled value: 1234567 with
    // "0,,.##" moves the point from 7 to 1 and gives "1.23".
    value.point -= 3 * scale;
    value.RoundToDecimals(decPlaces);

    std::string intDigits;
    if (value.point > 0) {
        intDigits = value.digits.substr(0, std::min<size_t>(value.point, value.digits.size()));
        // Puts back the trailing zeros that Normalise stripped: "12" with point 4 becomes "1200".
        intDigits.append(value.point - intDigits.size(), '0');
    }
    if (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(0, minInt - intDigits.size(), '0');
    std::string decDigits;
    for (int j = 0; j < decPlaces; ++j) {
        const int at = value.point + j;
        // Places outside the stored digits read as 0: 0.05 has point -1, so its first decimal is 0
        // and its second 5.
        decDigits += at >= 0 && at < static_cast<int>(value.digits.size()) ? value.digits[at] : '0';
    }
    while (static_cast<int>(decDigits.size()) > minDec && decDigits.back() == '0') decDigits.pop_back();

    // The sign goes ahead of the whole text, leading literals included.
    std::string out = value.negative ? "-" : "";
    const int intCount = static_cast<int>(intDigits.size());
    auto emitIntDigit = [&](int pos) {
        out += intDigits[pos];
        // A separator follows a digit when three, six and so on remain: of seven digits, after the
        // first and the fourth.
        if (grouping && pos < intCount - 1 && (intCount - 1 - pos) % 3 == 0) out += ',';
    };
    int intSeen = 0, decSeen = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.IsDigit() && i < pointAt) {
            // The first place also writes the digits the pattern has no places for. "#,0" has two
            // places, so for 1234567 the first writes five extra digits and then the sixth, and
            // the last writes the seventh.
            if (intSeen == 0)
                for (int pos = 0; pos < intCount - intPlaces; ++pos) emitIntDigit(pos);
            // Negative when the number has fewer digits than the pattern has places; such leading
            // places write nothing.
            const int pos = intCount - intPlaces + intSeen;
            if (pos >= 0) emitIntDigit(pos);
            ++intSeen;
        } else if (t.IsDigit()) {
            if (decSeen < static_cast<int>(decDigits.size())) out += decDigits[decSeen];
            ++decSeen;
        } else if (t.kind == Token::Point) {
            if (i == pointAt && !decDigits.empty()) out += '.';
        } else if (t.kind == Token::Literal) {
            out += t.text;
        }
    }
    return out;
}

}  // namespace

// Texts and bools ignore the pattern; only numbers use it.
std::string TextFormat::FormatArg(const Arg& arg, std::string_view pattern) {
    return std::visit(
        [&](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string_view>) {
                return std::string(v);
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, int64_t>) {
                if (pattern.empty()) return std::to_string(v);
                // Negating in unsigned arithmetic also works for the smallest int64_t, whose
                // magnitude does not fit in an int64_t.
                const uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
                return CustomNumber(FromUnsigned(magnitude, v < 0), pattern);
            } else if constexpr (std::is_same_v<V, uint64_t>) {
                if (pattern.empty()) return std::to_string(v);
                return CustomNumber(FromUnsigned(v, false), pattern);
            } else {
                // NaN and infinity go to Shortest even with a pattern, as they have no digits to
                // lay out.
                if (pattern.empty() || !std::isfinite(v)) return Shortest(v);
                // Floating-point values are taken to their type's reliable digits first.
                return CustomNumber(FromFloating(v, std::is_same_v<V, float> ? 7 : 15), pattern);
            }
        },
        arg.value_);
}

std::string TextFormat::FormatList(std::string_view pattern, std::initializer_list<Arg> args) {
    std::string out;
    // Throws on every call, so the code after a failed check may rely on the condition it tested.
    const auto fail = [&](const char* why) {
        throw TextFormatError(std::string(why) + " in format \"" + std::string(pattern) + "\"");
    };
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // The '}' that ends a place holder never gets here, because i is moved onto it and the
        // loop steps past. "{{{0}}}" with 5 gives "{5}".
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            fail("unmatched '}'");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The first '}' ends the place holder, even one inside quotes in the number format.
        const size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) fail("unclosed '{'");
        std::string_view spec = pattern.substr(i + 1, close - i - 1);
        i = close;

        std::string_view numberFormat;
        // The format is cut off first, so that the comma in "{0:#,0}" is not taken for an
        // alignment.
        if (size_t colon = spec.find(':'); colon != std::string_view::npos) {
            numberFormat = spec.substr(colon + 1);
            spec = spec.substr(0, colon);
        }
        int alignment = 0;
        if (size_t comma = spec.find(','); comma != std::string_view::npos) {
            std::string_view a = spec.substr(comma + 1);
            auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), alignment);
            // The whole field must be a number: a space, as in "{0, 5}", throws.
            if (ec != std::errc() || end != a.data() + a.size()) fail("bad alignment");
            spec = spec.substr(0, comma);
        }
        size_t index = 0;
        auto [end, ec] = std::from_chars(spec.data(), spec.data() + spec.size(), index);
        if (spec.empty() || ec != std::errc() || end != spec.data() + spec.size()) fail("bad place holder");
        if (index >= args.size()) fail("place holder without a value");

        std::string text = FormatArg(*(args.begin() + index), numberFormat);
        // The width counts bytes. A positive alignment pads on the left, a negative one on the
        // right, and longer text is never cut.
        const size_t width = static_cast<size_t>(std::abs(alignment));
        if (text.size() < width) {
            if (alignment > 0) text.insert(0, width - text.size(), ' ');
            else text.append(width - text.size(), ' ');
        }
        out += text;
    }
    return out;
}

}  // namespace game
