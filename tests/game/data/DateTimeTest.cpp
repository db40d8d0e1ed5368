#include "game/data/DateTime.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include <gtest/gtest.h>

#include "game/data/UserDataJson.h"

using game::DateTime;

namespace {

// Runs with the device's time zone set to a fixed POSIX zone.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(DateTime, TextFormsOfEachKind) {
    ZoneGuard zone("CST-8");  // UTC+8, no daylight saving
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
    const auto t = std::chrono::system_clock::time_point(std::chrono::seconds(1710000000)) +
                   std::chrono::milliseconds(250);  // 2024-03-09T16:00:00.25Z
    EXPECT_EQ(DateTime::UtcFromTimePoint(t).ToString(), "2024-03-09T16:00:00.25Z");
    EXPECT_EQ(DateTime::LocalFromTimePoint(t).ToString(), "2024-03-10T00:00:00.25+08:00");
    EXPECT_EQ(DateTime::FromParts(2024, 2, 29, 23, 59, 59, 1, DateTime::Kind::Unspecified)->ToString(),
              "2024-02-29T23:59:59.0000001");
}

TEST(DateTime, ParsesWhatItWritesAndConvertsOffsetsToLocalTime) {
    ZoneGuard zone("CST-8");
    for (const char* text : {"0001-01-01T00:00:00", "2024-03-09T16:00:00.25Z", "2024-03-10T00:00:00.25+08:00",
                             "9999-12-31T23:59:59.9999999"})
        EXPECT_EQ(DateTime::Parse(text)->ToString(), text);
    // Written on a device at UTC-5: the same moment, read as local time here.
    EXPECT_EQ(DateTime::Parse("2024-03-09T11:00:00-05:00")->ToString(), "2024-03-10T00:00:00+08:00");
    for (const char* bad : {"", "2024-03-09", "2024-13-01T00:00:00", "2023-02-29T00:00:00", "2024-03-09T24:00:00",
                            "2024-03-09T10:00:00.", "2024-03-09T10:00:00+8", "2024-03-09T10:00:00Zx", "yesterday"})
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
}

TEST(DateTime, SecondsSinceComparesTheMomentsInUniversalTime) {
    ZoneGuard zone("CST-8");
    const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1710000000));
    const DateTime local = DateTime::LocalFromTimePoint(now);
    EXPECT_EQ(local.SecondsSince(DateTime::LocalFromTimePoint(now - std::chrono::seconds(950))), 950.0);
    EXPECT_EQ(local.SecondsSince(DateTime::UtcFromTimePoint(now - std::chrono::seconds(60))), 60.0);
    EXPECT_EQ(DateTime::UtcFromTimePoint(now).SecondsSince(local), 0.0);
    EXPECT_EQ(DateTime::LocalFromTimePoint(now - std::chrono::seconds(5)).SecondsSince(local), -5.0);
    EXPECT_GT(local.SecondsSince(DateTime()), 6.3e10) << "the zero date is long ago";
    EXPECT_TRUE(DateTime().IsZeroDate());
    EXPECT_FALSE(local.IsZeroDate());
}

// Times written by the game before its clock was kept in UTC: a local time with its
// offset names its moment wherever it is read; one without an offset is read as this
// device's local time, across a change to daylight-saving time too.
TEST(DateTime, OlderLocalTimesNameTheirMomentAcrossZonesAndDaylightSaving) {
    ZoneGuard zone("CET-1CEST,M3.5.0,M10.5.0/3");  // summer time from 2026-03-29T01:00:00Z
    const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1774746300));  // 01:05Z, 03:05 CEST
    const DateTime utcNow = DateTime::UtcFromTimePoint(now);
    ASSERT_EQ(utcNow.ToString(), "2026-03-29T01:05:00Z");
    const std::pair<const char*, double> cases[] = {
        {"2026-03-29T08:55:00+08:00", 600.0},  // written in another zone
        {"2026-03-29T01:55:00+01:00", 600.0},  // written here before the change
        {"2026-03-29T01:55:00", 600.0},        // no offset: local time, still winter time then
        {"2026-03-29T03:00:00", 300.0},        // no offset, already summer time
        {"2026-03-29T01:00:00Z", 300.0},
    };
    for (const auto& [text, seconds] : cases) {
        SCOPED_TRACE(text);
        const auto saved = DateTime::Parse(text);
        ASSERT_TRUE(saved);
        EXPECT_DOUBLE_EQ(utcNow.SecondsSince(*saved), seconds);
    }
}

TEST(UserDataJson, FloatsAreWrittenShortestWithWholeNumbersMarked) {
    const std::pair<float, const char*> cases[] = {{0.0f, "0.0"}, {250.0f, "250.0"}, {0.1f, "0.1"},
                                                   {299.9f, "299.9"}, {-3.5f, "-3.5"}, {1e20f, "1e+20"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(game::UserDataJson::FloatText(value), text);
        EXPECT_EQ(std::strtof(text, nullptr), value);
    }
}

TEST(UserDataJson, EveryTimerValueItWritesReadsBackEqual) {
    const float cases[] = {0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(), 0.1f,
                           299.9f, std::nextafter(300.0f, 0.0f), 300.0f};
    for (float value : cases) {
        game::UserData d = game::UserData::FirstStart("English");
        d.AlreadyPssTime = value;
        std::vector<std::string> repairs;
        const auto back = game::UserDataJson::Read(game::UserDataJson::Write(d), d, &repairs);
        ASSERT_TRUE(back) << game::UserDataJson::Write(d);
        EXPECT_EQ(back->AlreadyPssTime, value);
        EXPECT_TRUE(repairs.empty()) << repairs[0];
    }
    // Beyond every float, and beyond the interval: the timer is clamped, not refused.
    EXPECT_EQ(game::UserDataJson::Read(R"({"AlreadyPssTime":3.5e38})")->AlreadyPssTime, 300.0f);
}

}  // namespace
