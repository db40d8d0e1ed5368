/*
 * Fixes the behaviour of the text formatter. A table of number patterns runs through one
 * parameterised test; the remaining tests cover composite strings with numbered placeholders, the
 * default text of floating-point values, and malformed strings, which must throw instead of giving
 * partial text.
 */
#include <gtest/gtest.h>

#include "game/base/TextFormat.h"

using game::TextFormat;

namespace {
struct NumberCase {
    double value;
    const char* pattern;
    const char* expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NumberCase; otherwise a failing case would be printed as raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.value << " as " << c.pattern; }
}  // namespace

class CustomNumberFormat : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CustomNumberFormat, WritesTheValue) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(TextFormat::Number(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
}

// A 0 place always writes a digit, while a # place writes one only if it is significant: 0 gives
// 00 with "00" but nothing with "#". Unused # decimals vanish, so 1.999 with "0.##" rounds to 2.
// Rounding may carry into a new digit, as 9.96 becomes 10. A comma between places groups by
// thousands, and a backslash or quotes make pattern characters literal.
INSTANTIATE_TEST_SUITE_P(Cases, CustomNumberFormat, ::testing::Values(
    NumberCase{5, "00", "05"},
    NumberCase{123, "00", "123"},          // more digits than places all show
    NumberCase{0, "00", "00"},
    NumberCase{7, "0", "7"},
    NumberCase{0, "#", ""},
    NumberCase{1234567, "#,0", "1,234,567"},
    NumberCase{999, "#,0", "999"},
    NumberCase{-1234, "#,0", "-1,234"},
    NumberCase{1000, "#,##0", "1,000"},
    NumberCase{12.3, "0.##k", "12.3k"},
    NumberCase{1.23, "0.##M", "1.23M"},
    NumberCase{123, "0.#M", "123M"},
    NumberCase{1.25, "0.#", "1.3"},        // half away from zero
    NumberCase{-1.25, "0.#", "-1.3"},
    NumberCase{12.345, "0.##", "12.35"},   // 15 significant digits first
    NumberCase{1.999, "0.##", "2"},
    NumberCase{9.96, "0.#", "10"},
    NumberCase{-0.01, "0.#", "0"},         // no sign on a rounded zero
    NumberCase{0.5, "#.##", ".5"},
    NumberCase{2.5, "0.00", "2.50"},
    NumberCase{30.0, "0.0", "30.0"},
    NumberCase{1234567, "0,,.##M", "1.23M"},  // commas before the point divide by 1000
    NumberCase{42, "\\#0", "#42"},
    NumberCase{42, "'n='0", "n=42"}));

TEST(TextFormat, CompositeFormats) {
    EXPECT_EQ(TextFormat::Format("{0:00}:{1:00}", 2, 5), "02:05");
    EXPECT_EQ(TextFormat::Format("{1}-{0}-{1}", "a", 7), "7-a-7");
    EXPECT_EQ(TextFormat::Format("{0:#,0}", 1234567890123LL), "1,234,567,890,123");
    // Read from the left, the doubled braces give literal ones and the inner {0} is the
    // placeholder.
    EXPECT_EQ(TextFormat::Format("{{{0}}}", 3), "{3}");
    // A positive width pads on the left and a negative one on the right.
    EXPECT_EQ(TextFormat::Format("[{0,4}|{1,-3}]", 12, "x"), "[  12|x  ]");
    EXPECT_EQ(TextFormat::Format("{0} {1}", true, false), "True False");
    // int8_t and uint8_t are character types in C++, yet they must print as the numbers -3 and
    // 200, while a plain char stays a letter.
    EXPECT_EQ(TextFormat::Format("{0}{1}{2}", 'x', static_cast<int8_t>(-3), static_cast<uint8_t>(200)), "x-3200");
    EXPECT_EQ(TextFormat::Format("LevelID{0}@CostTime{1}秒", 3, 12.5f), "LevelID3@CostTime12.5秒");
}

TEST(TextFormat, FloatingPointDefaultIsShortestRoundTrip) {
    // Widened to double, 0.1f is about 0.100000001, so a float has to be written at its own
    // precision to give 0.1.
    EXPECT_EQ(TextFormat::Format("{0}", 0.1f), "0.1");
    EXPECT_EQ(TextFormat::Format("{0}", 0.1), "0.1");
    EXPECT_EQ(TextFormat::Format("{0}", 100.0), "100");
    EXPECT_EQ(TextFormat::Format("{0}", -2.5), "-2.5");
    EXPECT_EQ(TextFormat::Format("{0}", 0.0001), "0.0001");
    EXPECT_EQ(TextFormat::Format("{0}", 1e20), "1E+20");
}

TEST(TextFormat, MalformedPlaceHoldersThrow) {
    EXPECT_THROW(TextFormat::Format("{0", 1), game::TextFormatError);
    EXPECT_THROW(TextFormat::Format("a}b", 1), game::TextFormatError);
    // A single argument has index 0 only, so index 1 is an error, not empty text.
    EXPECT_THROW(TextFormat::Format("{1}", 1), game::TextFormatError);
    EXPECT_THROW(TextFormat::Format("{x}", 1), game::TextFormatError);
}
