/*
 * Formats numbers for display, builds random names, hashes text, and measures or trims UTF-8
 * strings. The text methods walk a string through DecodeAt, advancing by the length it returns, so
 * they cut between characters and not inside a well-formed one. Widths are display columns from
 * Width, not bytes or characters. The number methods hand their patterns to TextFormat.
 */
#include "game/base/StringKit.h"

#include <cstdint>

#include "engine/core/Random.h"
#include "game/base/TextFormat.h"

namespace game {
namespace {

// One decoded character: its code point and the bytes it spans. Malformed bytes are
// single characters with no code point (they count as non-ASCII).
struct Utf8Char {
    uint32_t code = 0;
    size_t length = 1;
};

// The lead byte tells how many continuation bytes follow, and each of those adds six bits: C3 A9
// gives 3, then 3 * 64 + 0x29 = 0xE9. A failure returns length 1, so callers still move forward
// and try again at the next byte. The index must be inside the string.
Utf8Char DecodeAt(std::string_view s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    Utf8Char c{0xFFFD, 1};
    size_t extra = 0;
    if (b < 0x80) return {b, 1};
    if ((b & 0xE0) == 0xC0) { c.code = b & 0x1F; extra = 1; }
    else if ((b & 0xF0) == 0xE0) { c.code = b & 0x0F; extra = 2; }
    else if ((b & 0xF8) == 0xF0) { c.code = b & 0x07; extra = 3; }
    else return {0xFFFD, 1};
    // A sequence cut off by the end of the text counts as malformed, which also keeps the loop
    // below from reading past it.
    if (i + extra >= s.size()) return {0xFFFD, 1};
    for (size_t k = 1; k <= extra; ++k) {
        const auto cont = static_cast<unsigned char>(s[i + k]);
        if ((cont & 0xC0) != 0x80) return {0xFFFD, 1};
        c.code = (c.code << 6) | (cont & 0x3F);
    }
    c.length = extra + 1;
    return c;
}

// The question mark takes two columns like the non-ASCII characters; so does a malformed byte,
// through its code 0xFFFD.
int Width(const Utf8Char& c) { return c.code >= 0x80 || c.code == '?' ? 2 : 1; }

// MD5 (RFC 1321).
std::string Md5Hex(std::string_view text) {
    static constexpr uint32_t K[64] = {
            0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
            0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
            0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
            0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
            0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
            0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
            0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
            0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
    static constexpr int R[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                  5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                  4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                  6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    std::string msg(text);
    // Taken before padding, since the digest covers the length of the original text.
    const uint64_t bitLength = static_cast<uint64_t>(msg.size()) * 8;
    // The padding leaves exactly 8 bytes for the length in the last block: an empty text fills one
    // block, a text of 56 bytes needs two.
    msg += static_cast<char>(0x80);
    while (msg.size() % 64 != 56) msg += '\0';
    for (int i = 0; i < 8; ++i) msg += static_cast<char>((bitLength >> (8 * i)) & 0xFF);

    uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (size_t block = 0; block < msg.size(); block += 64) {
        uint32_t m[16];
        for (int i = 0; i < 16; ++i) {
            const auto* p = reinterpret_cast<const unsigned char*>(msg.data() + block + 4 * i);
            // Assembled byte by byte, lowest first, so the result does not depend on the byte
            // order of the machine.
            m[i] = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        }
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
        for (int i = 0; i < 64; ++i) {
            uint32_t f;
            int g;
            if (i < 16) { f = (b & c) | (~b & d); g = i; }
            else if (i < 32) { f = (d & b) | (~d & c); g = (5 * i + 1) % 16; }
            else if (i < 48) { f = b ^ c ^ d; g = (3 * i + 5) % 16; }
            else { f = c ^ (b | ~d); g = (7 * i) % 16; }
            const uint32_t sum = a + f + K[i] + m[g];
            a = d;
            d = c;
            c = b;
            // Rotates left by R[i]. The table holds 4 to 23, so neither shift reaches 32, which
            // would be undefined.
            b = b + ((sum << R[i]) | (sum >> (32 - R[i])));
        }
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
    }
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (uint32_t word : h)
        for (int i = 0; i < 4; ++i) {
            // Each word is written lowest byte first, giving 32 lower-case hex digits in all.
            const unsigned byte = (word >> (8 * i)) & 0xFF;
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    return out;
}

}  // namespace

std::string StringKit::NumberStr(int64_t value) { return TextFormat::Format("{0:#,0}", value); }

std::string StringKit::NumberHandleZero(int64_t value) { return value <= 0 ? "--" : std::to_string(value); }

std::string StringKit::NumberHandleZeroFormat(int64_t value) { return value <= 0 ? "--" : NumberStr(value); }

// Numbers below 10000 are written in full; larger ones are cut, not rounded, to three leading
// digits and shown in thousands or millions. A negative number is formatted by its magnitude
// behind a minus sign.
std::string StringKit::NumberFormat(int64_t number) {
    if (number < 0) {
        // The magnitude of the most negative value does not fit; its digits do.
        const uint64_t magnitude = 0 - static_cast<uint64_t>(number);
        if (magnitude > static_cast<uint64_t>(INT64_MAX)) return "-" + TextFormat::Format("{0}", magnitude);
        return "-" + NumberFormat(static_cast<int64_t>(magnitude));
    }
    if (number < 10000) return std::to_string(number);
    // Keep the three leading digits.
    int64_t p = 1;
    // For 12345 the loop runs twice, so p is 100 and a is 100 * 123 = 12300, shown as 12.3
    // thousand.
    for (int64_t rest = number; rest >= 1000; rest /= 10) p *= 10;
    const int64_t a = p * (number / p);
    // The limits test the cut value, so 999999 becomes 999000 and stays in thousands instead of
    // turning into 1000 of them. Fewer decimals are asked for as the whole part grows.
    if (a > 99'999'999) return TextFormat::Number(a / 1'000'000.0, "0.#M");
    if (a > 999'999) return TextFormat::Number(a / 1'000'000.0, "0.##M");
    if (a > 99'999) return TextFormat::Number(a / 1000.0, "0.#k");
    return TextFormat::Number(a / 1000.0, "0.##k");
}

// Joins consonant and vowel pairs. len is a rough minimum: 5 gives three pairs, 2 or less still
// gives one, and two-letter entries make the name longer. "l" stands twice in its table and is
// drawn twice as often.
std::string StringKit::GenerateName(int len) {
    static constexpr const char* consonants[] = {"b", "c", "d", "f", "g", "h", "j", "k", "l", "m", "l",
                                                 "n", "p", "q", "r", "s", "sh", "zh", "t", "v", "w", "x"};
    static constexpr const char* vowels[] = {"a", "e", "i", "o", "u", "ae", "y"};
    auto consonant = [] { return std::string(consonants[engine::Random::Range(int(std::size(consonants)))]); };
    auto vowel = [] { return std::string(vowels[engine::Random::Range(int(std::size(vowels)))]); };
    std::string name = consonant();
    // Raises the first letter alone, so "sh" becomes "Sh"; this relies on the table entries
    // starting with a lower-case ASCII letter.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    name += vowel();
    for (int b = 2; b < len; b += 2) name += consonant() + vowel();
    return name;
}

std::string StringKit::Md5Sum(std::string_view text) { return Md5Hex(text); }

int StringKit::StrLength(std::string_view text) {
    int width = 0;
    for (size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeAt(text, i);
        width += Width(c);
        i += c.length;
    }
    return width;
}

std::string StringKit::RetainSpecifyLengthStr(std::string_view text, int length) {
    int width = 0;
    size_t end = 0;
    while (end < text.size()) {
        const Utf8Char c = DecodeAt(text, end);
        // Stops at the first character that does not fit, even if a narrower one follows: a
        // two-column character after "a" is left out at length 2, as 1 + 2 > 2. A length of 0 or
        // less gives an empty string.
        if (width + Width(c) > length) break;
        width += Width(c);
        end += c.length;
    }
    return std::string(text.substr(0, end));
}

std::string StringKit::RemoveEmoji(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeAt(text, i);
        // Malformed bytes decode to 0xFFFD, which lies outside both ranges, so they are kept as
        // they are.
        const bool drop = c.code >= 0x10000 || (c.code >= 0x2702 && c.code <= 0x27B0);
        if (!drop) out.append(text.substr(i, c.length));
        i += c.length;
    }
    return out;
}

void StringKit::RemoveLast(std::string& builder) {
    if (builder.empty()) return;
    size_t start = builder.size() - 1;
    // Step back over continuation bytes to the start of the last character.
    while (start > 0 && (static_cast<unsigned char>(builder[start]) & 0xC0) == 0x80 && builder.size() - start < 4)
        --start;
    const Utf8Char c = DecodeAt(builder, start);
    // If the decoded character ends exactly at the end of the string, it goes whole: "a" followed
    // by C3 A9 leaves "a". Otherwise the tail is malformed and just its last byte is removed, so
    // the valid character before a stray byte survives.
    builder.erase(start + c.length == builder.size() ? start : builder.size() - 1);
}

}  // namespace game
