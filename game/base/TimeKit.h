#pragma once
// Unix timestamps, day arithmetic and the time-left and time-ago texts.
//
// The device clock is the current engine's wall clock (injectable in tests), or the
// system clock when no engine exists. Day arithmetic uses timeOfDay() seconds per day
// (86400 unless set). Time-ago results are localisation keys: a key, or a format key,
// a comma and its value ("minutes_ago_format,5").
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace game {

class TimeKit {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static int timeOfDay();
    static void SetupTimeOfDay(int seconds);
    // Where the server's Unix time (seconds) comes from; an empty getter unsets it.
    static void SetupServerTimeGetter(std::function<int64_t()> getter);

    static int64_t GetCurrentUnixTimeStamp();
    static int64_t GetCurrentUnixTimeStampMil();
    // The server time, or (with an error line) the device time when no getter is set.
    static int64_t GetServerTime();
    static TimePoint UnixTimeStampToDateTimeUTC(double seconds);

    static int64_t CalculateDailyRemainTime(int64_t t);
    static bool IsSameDayTimestamp(int64_t t1, int64_t t2);
    static int64_t CalculateDays(int64_t end, int64_t start);
    static int64_t CalculateWholeDays(int64_t end, int64_t start);

    static std::string TimeFormatInMinSec(int s);           // "02:05"
    static std::string TimeFormatInHrsMinSec(int s);        // "01:02:05"
    static std::string TimeFormatInDayHrsMinSec(int s);     // "1d 01h:02m" / "01h:02m:05s"
    static std::string TimeFormationInYearMonthDay(int64_t s);  // "2024/3/9"
    static std::string TimeFormatInHrsMin(int s);           // "01:02"
    static std::string TimeFormatInHrsMinString(int s);     // "1h 2min"
    static std::string TimeLeftFormat(int s);               // "1d 1h", "2m", "59s"
    static std::string TimeLeftFormatInCountDown(int s);    // "01:02:05" / "1d 01:02:05"
    // Rounded up to whole minutes (whole hours beyond a day): "1d 2h", "1h".
    static std::string TimeLeftFormatSimple(int s);

    static std::string AgoFormat(int64_t lastTime, int64_t currentTime);
    static std::string AgoFormat(TimePoint lastTime, TimePoint currentTime);
    static std::string AgoFormatII(int64_t lastTime, int64_t currentTime);
    static std::string AgoFormatII(TimePoint lastTime, TimePoint currentTime);
};

}  // namespace game
