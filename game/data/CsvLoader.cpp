/*
 * Gets a table's text either from a file on disk or from an engine asset. The file path reads
 * every byte, converts the whole to UTF-8 by its byte order mark, and only then rewrites the line
 * ends, since in UTF-16 or UTF-32 a line end is more than one byte. The asset path hands on the
 * engine's text without either step.
 */
#include "game/data/CsvLoader.h"

#include <fstream>
#include <iterator>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"

namespace game {
namespace {

// A surrogate or a value past 0x10FFFF has no UTF-8 form, so it becomes U+FFFD. As an example,
// 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes units of `width` bytes (2 or 4) in the given byte order; a trailing partial
// unit is dropped.
std::string DecodeWide(const std::string& bytes, size_t start, int width, bool bigEndian) {
    std::string out;
    auto unit = [&](size_t at) {
        uint32_t v = 0;
        for (int b = 0; b < width; ++b) {
            // Picks the most significant byte first in either order: the little-endian bytes 41 00
            // are read at index 1, then 0, giving 0x0041.
            const auto byte = static_cast<unsigned char>(bytes[at + (bigEndian ? b : width - 1 - b)]);
            v = (v << 8) | byte;
        }
        return v;
    };
    for (size_t i = start; i + width <= bytes.size(); i += width) {
        uint32_t cp = unit(i);
        // A high surrogate joins the next unit only when that is a low one: D83D DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. An unpaired one ends as U+FFFD, and the unit
        // after it is decoded on its own.
        if (width == 2 && cp >= 0xD800 && cp <= 0xDBFF && i + 2 * width <= bytes.size()) {
            const uint32_t low = unit(i + width);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += width;
            }
        }
        AppendUtf8(out, cp);
    }
    return out;
}

std::string ToUtf8(const std::string& bytes) {
    auto starts = [&](std::string_view bom) { return bytes.compare(0, bom.size(), bom) == 0; };
    using namespace std::string_view_literals;
    // The four-byte marks must be tried first, because FF FE 00 00 also begins with the UTF-16
    // mark FF FE. The sv suffix keeps the zero bytes in the literal.
    if (starts("\xFF\xFE\x00\x00"sv)) return DecodeWide(bytes, 4, 4, false);
    if (starts("\x00\x00\xFE\xFF"sv)) return DecodeWide(bytes, 4, 4, true);
    if (starts("\xFF\xFE"sv)) return DecodeWide(bytes, 2, 2, false);
    if (starts("\xFE\xFF"sv)) return DecodeWide(bytes, 2, 2, true);
    if (starts("\xEF\xBB\xBF"sv)) return bytes.substr(3);
    return bytes;
}

}  // namespace

std::optional<std::string> FileCsvLoader::LoadTable(const std::string& path) {
    std::error_code ec;
    // Some platforms let a stream open a directory, so that case is ruled out beforehand; the
    // error_code form reports failure without throwing.
    if (std::filesystem::is_directory(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    const std::string text = ToUtf8(bytes);

    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // Steps onto the LF of a CR LF pair, so the pair counts once and the next test looks
            // past it. "a\r\nb\r\n" gives "a\nb", and "a\n\n" gives "a\n".
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            if (i + 1 < text.size()) out += '\n';  // no line end after the last line
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<std::string> AssetCsvLoader::LoadTable(const std::string& path) {
    if (!engine::Engine::Exists()) return std::nullopt;
    auto asset = engine::Engine::Get().assets().Load<engine::TextAsset>(path);
    if (!asset) return std::nullopt;
    return asset->text();
}

}  // namespace game
