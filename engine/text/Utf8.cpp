/*
 * Converts between UTF-8 bytes and code points. Both the decoder and the validity check step
 * through the text with DecodeAt, so they agree on what is well formed; on a bad byte one
 * substitutes U+FFFD and the other stops with false. The encoder substitutes the same character
 * for values that UTF-8 cannot carry.
 */
#include "engine/text/Utf8.h"

#include <optional>

namespace engine::text {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

struct Sequence {
    char32_t codepoint;
    size_t length;
};

// The well-formed sequence starting at s[i], or nothing.
std::optional<Sequence> DecodeAt(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return Sequence{c, 1};
    int extra = 0;
    char32_t cp = 0, min = 0;
    // min is the smallest value that needs this length, so the final check can refuse overlong
    // forms: C0 80 decodes to 0, below 0x80.
    if ((c & 0xE0) == 0xC0) extra = 1, cp = c & 0x1F, min = 0x80;
    else if ((c & 0xF0) == 0xE0) extra = 2, cp = c & 0x0F, min = 0x800;
    else if ((c & 0xF8) == 0xF0) extra = 3, cp = c & 0x07, min = 0x10000;
    else return std::nullopt;
    // Tests the last byte's index once, so the loop can read without a bounds check.
    if (i + static_cast<size_t>(extra) >= s.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        const auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if (!IsContinuation(n)) return std::nullopt;
        // Each continuation byte adds six low bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (n & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return Sequence{cp, static_cast<size_t>(extra) + 1};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const std::optional<Sequence> seq = DecodeAt(s, i);
        out.push_back(seq ? seq->codepoint : kReplacement);
        // E2 82 41 gives U+FFFD twice and then 'A', as the 41 is not swallowed.
        i += seq ? seq->length : 1;
    }
    return out;
}

bool IsValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const std::optional<Sequence> seq = DecodeAt(s, i);
        if (!seq) return false;
        i += seq->length;
    }
    return true;
}

std::string EncodeUtf8(std::u32string_view cps) {
    std::string out;
    for (char32_t cp : cps) {
        // Must come before the length is chosen, so that the replacement is written as three
        // bytes.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine::text
