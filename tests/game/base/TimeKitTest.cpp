/*
 * Checks the time helpers: durations as clock text, day arithmetic on Unix timestamps, keys for
 * elapsed time, and reads of the current time. The first three groups get their times as arguments
 * and are mostly driven by tables. The last depends on the running engine's wall clock and on a
 * server time getter that is shared state, so its test clears the getter before finishing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/base/TimeKit.h"

using game::TimeKit;

TEST(TimeKit, ClockFormats) {
    // 3725 is 1 h 2 min 5 s and 90125 is one day more. Minutes don't wrap without an hours field,
    // hence 62:05. TimeLeftFormat leaves out a zero second unit, so 7200 is just 2h.
    // TimeLeftFormatSimple rounds its smaller unit up and carries: 61 s becomes 2 minutes, and
    // 3599 s becomes 60 minutes, shown as 1h.
    const std::tuple<std::string (*)(int), int, const char*> cases[] = {
        {&TimeKit::TimeFormatInMinSec, 125, "02:05"},
        {&TimeKit::TimeFormatInMinSec, 3725, "62:05"},
        {&TimeKit::TimeFormatInHrsMinSec, 3725, "01:02:05"},
        {&TimeKit::TimeFormatInDayHrsMinSec, 90125, "1d 01h:02m"},
        {&TimeKit::TimeFormatInDayHrsMinSec, 3725, "01h:02m:05s"},
        {&TimeKit::TimeFormatInHrsMin, 3725, "01:02"},
        {&TimeKit::TimeFormatInHrsMinString, 3725, "1h 2min"},
        {&TimeKit::TimeLeftFormatInCountDown, 3725, "01:02:05"},
        {&TimeKit::TimeLeftFormatInCountDown, 90125, "1d 01:02:05"},
        {&TimeKit::TimeLeftFormat, 90000, "1d 1h"},
        {&TimeKit::TimeLeftFormat, 86400, "1d"},
        {&TimeKit::TimeLeftFormat, 7200, "2h"},
        {&TimeKit::TimeLeftFormat, 3660, "1h 1m"},
        {&TimeKit::TimeLeftFormat, 59, "59s"},
        {&TimeKit::TimeLeftFormat, 120, "2m"},
        {&TimeKit::TimeLeftFormat, 125, "2m 5s"},
        {&TimeKit::TimeLeftFormatSimple, 90061, "1d 2h"},
        {&TimeKit::TimeLeftFormatSimple, 3599, "1h"},
        {&TimeKit::TimeLeftFormatSimple, 61, "0h 2m"},
        {&TimeKit::TimeLeftFormatSimple, 86400, "1d"},
        {&TimeKit::TimeLeftFormatSimple, 86399, "1d"},  // 23:59:59 rounds up to a whole day
    };
    for (const auto& [fn, s, text] : cases) EXPECT_EQ(fn(s), text) << s;
}

TEST(TimeKit, DateAndDayArithmetic) {
    EXPECT_EQ(TimeKit::TimeFormationInYearMonthDay(1709942400), "2024/3/9");  // 2024-03-09 00:00 UTC
    // 400 seconds into a day leave 86400 - 400 = 86000.
    EXPECT_EQ(TimeKit::CalculateDailyRemainTime(86400 * 3 + 400), 86000);
    // Days are split at multiples of 86400: both stamps lie in day 1, while the next check
    // straddles the boundary between day 0 and day 1.
    EXPECT_TRUE(TimeKit::IsSameDayTimestamp(86400, 86400 * 2 - 1));
    EXPECT_FALSE(TimeKit::IsSameDayTimestamp(86399, 86400));
    // The span is 172795 s, five short of two days, so only one full day has passed. The result 2
    // on the next line matches the difference of day numbers, 2 - 0.
    EXPECT_EQ(TimeKit::CalculateDays(86400 * 2 + 5, 10), 1);
    EXPECT_EQ(TimeKit::CalculateWholeDays(86400 * 2 + 5, 10), 2);
    EXPECT_EQ(TimeKit::CalculateDays(5, 10), 0);
    const auto t = TimeKit::UnixTimeStampToDateTimeUTC(1.5);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count(), 1500);
}

TEST(TimeKit, AgoKeys) {
    // A count follows its key after a comma, and spans of one have keys of their own. Weeks round
    // up, so 10 days give 2 but exactly 7 give 1. A span of 31 days or a negative one gives an
    // empty text.
    const std::pair<int64_t, const char*> cases[] = {
        {30, "just_now"},
        {90, "1_minute_ago"},
        {600, "minutes_ago_format,10"},
        {3600, "1_hour_ago"},
        {3 * 3600, "hour_ago_format,3"},
        {86400, "yesterday"},
        {3 * 86400, "days_ago_format,3"},
        {10 * 86400, "weeks_ago_format,2"},
        {7 * 86400, "weeks_ago_format,1"},
        {31 * 86400, ""},
        {-2 * 86400, ""},
    };
    for (const auto& [span, key] : cases) EXPECT_EQ(TimeKit::AgoFormat(1000000, 1000000 + span), key) << span;
    EXPECT_EQ(TimeKit::AgoFormatII(0, 100), "just_now");
    EXPECT_EQ(TimeKit::AgoFormatII(0, 7300), "hour_ago_format,2");
    // The day count stops at 7 in this variant, so 30 days still read as 7.
    EXPECT_EQ(TimeKit::AgoFormatII(0, 30 * 86400), "days_ago_format,7");
}

TEST(TimeKit, TimeSourcesFollowTheEngineWallClockAndTheServerGetter) {
    // 5000250 ms: the seconds reading drops the 250 ms, the millisecond reading keeps them.
    auto wall = std::make_shared<engine::ManualWallClock>(std::chrono::system_clock::time_point(std::chrono::milliseconds(5'000'250)));
    engine::Engine e({nullptr, wall});
    EXPECT_EQ(TimeKit::GetCurrentUnixTimeStamp(), 5000);
    EXPECT_EQ(TimeKit::GetCurrentUnixTimeStampMil(), 5000250);

    engine::log::Init();
    std::vector<std::string> errors;
    engine::log::Capture capture([&](spdlog::level::level_enum level, const std::string& text) {
        if (level == spdlog::level::err) errors.push_back(text);
    });
    // With an empty getter, server time falls back to the engine's wall clock and logs exactly one
    // error.
    TimeKit::SetupServerTimeGetter({});
    EXPECT_EQ(TimeKit::GetServerTime(), 5000);
    EXPECT_EQ(errors, std::vector<std::string>{"server time getter error, please setup"});
    TimeKit::SetupServerTimeGetter([] { return int64_t{77}; });
    EXPECT_EQ(TimeKit::GetServerTime(), 77);
    // The getter outlives this test, so it is emptied again for whatever runs next.
    TimeKit::SetupServerTimeGetter({});
}
