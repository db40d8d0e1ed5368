#pragma once
// UTF-8 decoding for the text layout, and a check for text that must be well formed. Malformed bytes decode to U+FFFD one byte at a
// time, so a broken string still lays out and never reads past its end.
#include <string>
#include <string_view>

namespace engine::text {

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view codepoints);
// True when every byte belongs to a well-formed sequence (no overlong forms, no
// surrogates, nothing beyond U+10FFFF): text that decodes without any U+FFFD standing
// for bad bytes.
bool IsValidUtf8(std::string_view text);

}  // namespace engine::text
