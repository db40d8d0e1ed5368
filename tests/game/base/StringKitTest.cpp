/*
 * Pins down the string helpers: short and grouped number texts, MD5 digests, display widths,
 * removal of emoji and last characters, and random names. Several cases mix ASCII with multi-byte
 * UTF-8, since the helpers must work on whole characters, not bytes.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "engine/core/Random.h"
#include "game/base/StringKit.h"

using game::StringKit;

TEST(StringKit, NumberFormatKeepsThreeLeadingDigits) {
    // Extra digits are cut, not rounded: 99999 gives 99.9k, not 100k. Shortening starts at a
    // magnitude of 10000, so -5000 stays whole, and M is the largest unit here, so a thousand
    // million reads 1000M.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},          {9999, "9999"},      {10000, "10k"},         {12345, "12.3k"},
        {99999, "99.9k"},  {123456, "123k"},    {1234567, "1.23M"},     {123456789, "123M"},
        {-5000, "-5000"},  {-12345, "-12.3k"},  {1000000000, "1000M"},  {10500, "10.5k"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(StringKit::NumberFormat(n), text) << n;
}

TEST(StringKit, NumberTexts) {
    EXPECT_EQ(StringKit::NumberStr(1234567), "1,234,567");
    EXPECT_EQ(StringKit::NumberStr(0), "0");
    EXPECT_EQ(StringKit::NumberHandleZero(0), "--");
    EXPECT_EQ(StringKit::NumberHandleZero(-3), "--");
    EXPECT_EQ(StringKit::NumberHandleZero(1234), "1234");
    EXPECT_EQ(StringKit::NumberHandleZeroFormat(1234), "1,234");
}

TEST(StringKit, Md5OfKnownTexts) {
    EXPECT_EQ(StringKit::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(StringKit::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(StringKit::Md5Sum("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // 64 bytes fill one MD5 block exactly, so the padding and length must go into a second block.
    EXPECT_EQ(StringKit::Md5Sum(std::string(64, 'a')), "014842d480b571495a4a0363793f7367");
}

TEST(StringKit, WidthsCountWideCharactersTwice) {
    EXPECT_EQ(StringKit::StrLength("abc"), 3);
    // A question mark also counts as two, so the width is 1 + 2 = 3.
    EXPECT_EQ(StringKit::StrLength("a?"), 3);
    EXPECT_EQ(StringKit::StrLength("猫a"), 3);
    // Two characters take 4 columns and a third would need 6, so the result may end up narrower
    // than the limit of 5.
    EXPECT_EQ(StringKit::RetainSpecifyLengthStr("猫猫猫", 5), "猫猫");  // never half a character
    EXPECT_EQ(StringKit::RetainSpecifyLengthStr("abc", 5), "abc");
    EXPECT_EQ(StringKit::RetainSpecifyLengthStr("ab猫", 3), "ab");
}

TEST(StringKit, RemoveEmojiAndRemoveLast) {
    // The kept character takes three bytes in UTF-8, as U+2702 does, so emoji can't be told apart
    // by byte length.
    EXPECT_EQ(StringKit::RemoveEmoji("hi\xF0\x9F\x98\x80 \xE2\x9C\x82ok猫"), "hi ok猫");  // U+1F600, U+2702
    std::string s = "ab猫";
    StringKit::RemoveLast(s);
    EXPECT_EQ(s, "ab");
    StringKit::RemoveLast(s);
    EXPECT_EQ(s, "a");
    std::string empty;
    StringKit::RemoveLast(empty);
    EXPECT_EQ(empty, "");
}

TEST(StringKit, GenerateNameIsCapitalisedAndGrowsWithLength) {
    engine::Random::Seed(7);
    // The argument is not an exact size: 2 gives one pair of letter groups and 8 gives four. The
    // bounds allow one or two letters a group, hence 2 to 4 and 8 to 16.
    const std::string shortName = StringKit::GenerateName(2);
    const std::string longName = StringKit::GenerateName(8);
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(shortName[0])));
    EXPECT_GE(shortName.size(), 2u);
    EXPECT_LE(shortName.size(), 4u);    // one consonant group and one vowel group
    EXPECT_GE(longName.size(), 8u);     // four pairs
    EXPECT_LE(longName.size(), 16u);
    for (char c : longName.substr(1)) EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)));
}
