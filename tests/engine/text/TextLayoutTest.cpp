/*
 * Covers the path from UTF-8 bytes to placed lines: decoding, picking a font per character, then
 * wrapping and aligning. The wrapping tests derive their box widths from measured text instead of
 * fixed pixel counts. FontLibrary::Get supplies the fonts, except in one test that builds a
 * library without a usable font.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

using namespace engine::text;

namespace {
// Ends every line with a bar, the last one too, so breaks and empty lines show up in one
// comparison.
std::u32string Join(const TextLayout& l) {
    std::u32string all;
    for (const auto& line : l.lines()) all += line.text + U"|";
    return all;
}
}  // namespace

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE4\xB8\xAD"), U"a\u00E9\u4E2D");
    EXPECT_EQ(DecodeUtf8("\xE4\xB8"), U"\uFFFD\uFFFD");  // truncated sequence
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");  // overlong form
    EXPECT_EQ(EncodeUtf8(U"简体中文"), "简体中文");
}

TEST(Utf8, WellFormedTextIsTextThatDecodesWithoutReplacements) {
    // The last entry is U+FFFD itself, correctly encoded, so finding that character in decoded
    // text does not prove the bytes were bad.
    for (const char* good : {"", "plain", "a\xC3\xA9\xE4\xB8\xAD", "\xF0\x9F\x90\xB1", "\xEF\xBF\xBD"})
        EXPECT_TRUE(IsValidUtf8(good)) << good;
    // The later entries cover a surrogate (ED A0 80), a value above U+10FFFF (F4 90 80 80) and a
    // continuation byte on its own.
    for (const char* bad : {"\xFF", "ok\xFE", "\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"})
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
}

TEST(FontLibrary, FindsTheLatinAndTheCjkFontAndFallsBackPerCharacter) {
    FontLibrary& fonts = FontLibrary::Get();
    ASSERT_TRUE(fonts.available());
    ASSERT_EQ(fonts.chain().size(), 2u);
    EXPECT_NE(fonts.chain()[0].file.find("DejaVuSans"), std::string::npos);
    // FontFor returns an index into chain: 0 is the Latin font, 1 the CJK font.
    EXPECT_EQ(fonts.FontFor(U'A', 36), 0);
    EXPECT_EQ(fonts.FontFor(U'中', 36), 1);
    EXPECT_GT(fonts.Advance(U'W', 36), fonts.Advance(U'i', 36));
    const GlyphBitmap g = fonts.Rasterize(U'中', 36);
    EXPECT_GT(g.width, 0);
    EXPECT_GT(*std::max_element(g.alpha.begin(), g.alpha.end()), 200);
}

TEST(FontLibrary, AMissingFontIsAnErrorLineAndTextStillMeasures) {
    std::vector<std::string> lines;
    // Has to exist before Locate runs, or lines logged there would be missed.
    engine::log::Capture cap([&](auto, const std::string& s) { lines.push_back(s); });
    FontLibrary none({FontLibrary::Locate("No Such Family 42", "fonts-nothing")});
    EXPECT_FALSE(none.available());
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("No Such Family 42"), std::string::npos);
    EXPECT_NE(lines[0].find("fonts-nothing"), std::string::npos);
    const TextLayout l = TextLayout::Build("hello world", {}, {100, 0}, none);
    // More than one line means the characters still have width without a font.
    EXPECT_GT(l.lineCount(), 1);
    EXPECT_TRUE(none.Rasterize(U'h', 36).alpha.empty());
}

TEST(TextLayout, WrapsAtSpacesAndBetweenChineseCharacters) {
    FontLibrary& fonts = FontLibrary::Get();
    TextStyle style;
    style.fontSize = 36;
    const float space = fonts.Advance(U' ', 36);
    const float word = fonts.Advance(U'a', 36) * 4;
    // Room for "aaaa aaaa" but not a third word.
    const float width = word * 2 + space + 1;
    TextLayout l = TextLayout::Build("aaaa aaaa aaaa", style, {width, 0}, fonts);
    EXPECT_EQ(l.lineCount(), 2);
    EXPECT_EQ(Join(l), U"aaaa aaaa|aaaa|");
    // The space at the break is not counted, so the line is two words and one space.
    EXPECT_FLOAT_EQ(l.lines()[0].width, width - 1);
    EXPECT_LE(l.measuredSize().x, width);

    const float han = fonts.Advance(U'中', 36);
    l = TextLayout::Build("简体中文简体中文", style, {han * 3 + 1, 0}, fonts);
    EXPECT_EQ(Join(l), U"简体中|文简体|中文|");

    l = TextLayout::Build("aaaaaaaa", style, {word + 1, 0}, fonts);  // a word wider than the box is split
    EXPECT_EQ(Join(l), U"aaaa|aaaa|");

    // A width of 0 turns wrapping off, and the empty middle line still takes a full line height.
    l = TextLayout::Build("one\n\ntwo", style, {0, 0}, fonts);
    EXPECT_EQ(l.lineCount(), 3);
    EXPECT_FLOAT_EQ(l.lines()[2].baseline - l.lines()[0].baseline, 2 * l.lineHeight());
}

TEST(TextLayout, LongSentenceLineCountAtAGivenWidth) {
    FontLibrary& fonts = FontLibrary::Get();
    TextStyle style;
    style.fontSize = 40;
    const std::string text = "Place the trays so that six animals of one kind meet on one tray and clear the bench.";
    const TextLayout wide = TextLayout::Build(text, style, {4000, 0}, fonts);
    ASSERT_EQ(wide.lineCount(), 1);
    const float full = wide.measuredSize().x;
    const TextLayout narrow = TextLayout::Build(text, style, {full / 3.0f, 0}, fonts);
    // Word wrap loses some room at each break, so a third of the width takes 3 or 4 lines.
    EXPECT_GE(narrow.lineCount(), 3);
    EXPECT_LE(narrow.lineCount(), 4);
    for (const auto& line : narrow.lines()) EXPECT_LE(line.width, full / 3.0f);
    style.wrap = false;
    EXPECT_EQ(TextLayout::Build(text, style, {full / 3.0f, 0}, fonts).lineCount(), 1);
}

TEST(TextLayout, AlignsInsideTheBoxAndTruncatesLinesThatDoNotFit) {
    FontLibrary& fonts = FontLibrary::Get();
    TextStyle style;
    style.horizontal = HorizontalAlign::Right;
    style.vertical = VerticalAlign::Bottom;
    TextLayout l = TextLayout::Build("hi", style, {500, 300}, fonts);
    ASSERT_EQ(l.lines().size(), 1u);
    // The right edge of the text touches the box edge at 500.
    EXPECT_FLOAT_EQ(l.glyphs()[0].pen.x + l.lines()[0].width, 500);
    style.horizontal = HorizontalAlign::Center;
    style.truncate = true;
    // Room for 2.2 lines shows two whole ones, while lineCount still reports all four. The height
    // is read from the old layout before l is replaced.
    l = TextLayout::Build("a\nb\nc\nd", style, {500, l.lineHeight() * 2.2f}, fonts);
    EXPECT_EQ(l.lineCount(), 4);
    EXPECT_EQ(l.visibleLineCount(), 2);
}
