#pragma once
// UTF-8 decoding for the text layout. Malformed bytes decode to U+FFFD one byte at a
// time, so a broken string still lays out and never reads past its end.
#include <string>
#include <string_view>

namespace engine::text {

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view codepoints);

}  // namespace engine::text
