#pragma once
// Number and string texts shown to the player or used as keys.
//
// Texts are UTF-8. Where a rule counts characters it counts code points; a character
// outside ASCII (or "?" itself) counts as two, as it takes two cells in a name field.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class StringKit {
public:
    // 1234567 -> "1,234,567".
    static std::string NumberStr(int64_t value);
    // "--" for value <= 0, else decimal / else NumberStr.
    static std::string NumberHandleZero(int64_t value);
    static std::string NumberHandleZeroFormat(int64_t value);
    // A short count: decimal below 10000, else three leading digits as "12.3k",
    // "123k", "1.23M", "123M"; negatives get a leading "-".
    static std::string NumberFormat(int64_t number);

    // A pronounceable random name of about `len` letters, capitalised (engine::Random).
    static std::string GenerateName(int len);
    // MD5 of the text's bytes, 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view text);
    // Width of the text with non-ASCII characters and "?" counting 2.
    static int StrLength(std::string_view text);
    // The longest prefix whose width is at most `length` (whole characters only).
    static std::string RetainSpecifyLengthStr(std::string_view text, int length);
    // Drops characters outside the basic multilingual plane (emoji and the like) and
    // the dingbats U+2702..U+27B0.
    static std::string RemoveEmoji(std::string_view text);
    // Drops the last character (a whole UTF-8 sequence), if any.
    static void RemoveLast(std::string& builder);
};

}  // namespace game
