/*
 * Reads the device and server clocks, does day arithmetic on Unix seconds and writes spans of time
 * as text. Clock reads go through DeviceNow or the stored server getter; most span texts split
 * their seconds with Parts and hand the pieces to TextFormat. The day length and the server getter
 * are shared by the whole process and changed through the Setup functions. Day arithmetic follows
 * the configured day length, while the span and time-ago texts use fixed days of 86400 seconds.
 */
#include "game/base/TimeKit.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/base/TextFormat.h"

namespace game {
namespace {

// Used as a divisor, so it must stay above zero; SetupTimeOfDay sees to that.
int g_timeOfDay = 86400;
// A function-local static is built on first use, so the getter can be set even during static
// initialisation.
std::function<int64_t()>& ServerTimeGetter() {
    static std::function<int64_t()> getter;
    return getter;
}

TimeKit::TimePoint DeviceNow() {
    return engine::Engine::Exists() ? engine::Engine::Get().wallClock().Now() : std::chrono::system_clock::now();
}

int64_t Seconds(TimeKit::TimePoint t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

// Hours, minutes, seconds, days and hours within the day of a span of s seconds.
struct Parts {
    int h, m, sec, days, hd;
    // m is computed from h, and hd from h and days, so the declaration order of the fields
    // matters. 90065 s gives h 25, m 1, sec 5, days 1, hd 1.
    explicit Parts(int s) : h(s / 3600), m(s / 60 - h * 60), sec(s % 60), days(s / 86400), hd(h - days * 24) {}
};

// Rounds a span up for the short time-left text: a partial minute counts as whole, and
// beyond a day a partial hour does.
struct RoundedUp {
    int days, hrs, min;
};
// Carries rounded-up minutes into hours and hours into days. 3599 s is 59 min 59 s, which becomes
// 60 min and so 1 h 0 min; 1 d 23 h 5 min reaches hour 24 and becomes 2 d 0 h.
RoundedUp CalcFormationTime(int days, int hrs, int min, int sec) {
    int a = min + (sec == 60 ? 1 : 0);
    if (days > 0) {
        if (min > 0) ++hrs;
    } else if (sec > 0) {
        ++a;
    }
    if (a == 60) ++hrs;
    return {days + (hrs == 24 ? 1 : 0), hrs == 24 ? 0 : hrs, a == 60 ? 0 : a};
}

std::string TimeLeftFormatSimpleParts(int days, int hrs, int min, int sec) {
    const RoundedUp r = CalcFormationTime(days, hrs, min, sec);
    if (r.days > 0) return r.hrs <= 0 ? TextFormat::Format("{0:0}d", r.days) : TextFormat::Format("{0:0}d {1:0}h", r.days, r.hrs);
    // Below a day the hours are written even when zero: 30 s gives "0h 1m".
    return r.min <= 0 ? TextFormat::Format("{0:0}h", r.hrs) : TextFormat::Format("{0:0}h {1:0}m", r.hrs, r.min);
}

}  // namespace

int TimeKit::timeOfDay() { return g_timeOfDay; }
// Zero or a negative value restores the standard day.
void TimeKit::SetupTimeOfDay(int seconds) { g_timeOfDay = seconds > 0 ? seconds : 86400; }
void TimeKit::SetupServerTimeGetter(std::function<int64_t()> getter) { ServerTimeGetter() = std::move(getter); }

int64_t TimeKit::GetCurrentUnixTimeStamp() { return Seconds(DeviceNow()); }

int64_t TimeKit::GetCurrentUnixTimeStampMil() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(DeviceNow().time_since_epoch()).count();
}

int64_t TimeKit::GetServerTime() {
    // Calling an empty std::function would throw, hence the test.
    if (ServerTimeGetter()) return ServerTimeGetter()();
    engine::log::Error("server time getter error, please setup");
    return GetCurrentUnixTimeStamp();
}

TimeKit::TimePoint TimeKit::UnixTimeStampToDateTimeUTC(double seconds) {
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(seconds)));
}

// Seconds to the next day boundary, from 1 to a full day for t >= 0. With 86400 s per day, t =
// 86399 gives 1 and t = 86400, on the boundary, gives 86400.
int64_t TimeKit::CalculateDailyRemainTime(int64_t t) { return g_timeOfDay - t % g_timeOfDay; }

bool TimeKit::IsSameDayTimestamp(int64_t t1, int64_t t2) {
    return static_cast<int64_t>(static_cast<double>(t1) / g_timeOfDay) ==
           static_cast<int64_t>(static_cast<double>(t2) / g_timeOfDay);
}

// Counts full day lengths elapsed, wherever the boundaries fall: from 86000 to 87000 is 0 with the
// standard day.
int64_t TimeKit::CalculateDays(int64_t end, int64_t start) { return start >= end ? 0 : (end - start) / g_timeOfDay; }

// Counts day boundaries crossed: from 86000 to 87000 is 1, although only 1000 s have passed.
int64_t TimeKit::CalculateWholeDays(int64_t end, int64_t start) {
    return start >= end ? 0 : end / g_timeOfDay - start / g_timeOfDay;
}

// Minutes are not capped at 59: 3725 gives "62:05".
std::string TimeKit::TimeFormatInMinSec(int s) {
    const int minutes = s / 60;
    return TextFormat::Format("{0:00}:{1:00}", minutes, s - 60 * minutes);
}

// Hours run on past a day: 90065 gives "25:01:05".
std::string TimeKit::TimeFormatInHrsMinSec(int s) {
    const Parts p(s);
    return TextFormat::Format("{0:00}:{1:00}:{2:00}", p.h, p.m, p.sec);
}

std::string TimeKit::TimeFormatInDayHrsMinSec(int s) {
    const Parts p(s);
    if (s >= 86400) return TextFormat::Format("{0:0}d {1:00}h:{2:00}m", p.days, p.hd, p.m);
    return TextFormat::Format("{0:00}h:{1:00}m:{2:00}s", p.hd, p.m, p.sec);
}

std::string TimeKit::TimeFormationInYearMonthDay(int64_t s) {
    using namespace std::chrono;
    // The date is in UTC. floor, unlike a truncating cast, also puts times before 1970 on the
    // right day: -1 is 1969/12/31.
    const year_month_day date{floor<days>(sys_seconds(seconds(s)))};
    return TextFormat::Format("{0}/{1}/{2}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::string TimeKit::TimeFormatInHrsMin(int s) {
    const Parts p(s);
    return TextFormat::Format("{0:00}:{1:00}", p.h, p.m);
}

std::string TimeKit::TimeFormatInHrsMinString(int s) {
    const Parts p(s);
    return TextFormat::Format("{0}h {1}min", p.h, p.m);
}

// Shows at most the two largest units, cut off and not rounded, and leaves out the second when it
// is zero: 3659 gives "1h".
std::string TimeKit::TimeLeftFormat(int s) {
    const Parts p(s);
    if (s >= 86400) return p.hd <= 0 ? TextFormat::Format("{0:0}d", p.days) : TextFormat::Format("{0:0}d {1:0}h", p.days, p.hd);
    if (p.hd > 0) return p.m <= 0 ? TextFormat::Format("{0:0}h", p.hd) : TextFormat::Format("{0:0}h {1:0}m", p.hd, p.m);
    if (p.m <= 0) return TextFormat::Format("{0:0}s", p.sec);
    if (p.sec <= 0) return TextFormat::Format("{0:0}m", p.m);
    return TextFormat::Format("{0:0}m {1:0}s", p.m, p.sec);
}

std::string TimeKit::TimeLeftFormatInCountDown(int s) {
    const Parts p(s);
    if (s < 86400) return TextFormat::Format("{0:00}:{1:00}:{2:00}", p.hd, p.m, p.sec);
    return TextFormat::Format("{0:0}d {1:00}:{2:00}:{3:00}", p.days, p.hd, p.m, p.sec);
}

std::string TimeKit::TimeLeftFormatSimple(int s) {
    const Parts p(s);
    return TimeLeftFormatSimpleParts(p.days, p.hd, p.m, p.sec);
}

// Goes by elapsed time, not calendar days: "yesterday" means 24 to 48 hours ago. A time less than
// a day ahead truncates to n == 0 and reads "just_now"; one further ahead, or 31 days old and
// more, gives an empty string.
std::string TimeKit::AgoFormat(int64_t lastTime, int64_t currentTime) {
    const int64_t t = currentTime - lastTime;
    const int64_t n = t / 86400;
    if (n < 0 || n > 30) return {};
    if (n == 1) return "yesterday";
    if (n == 0) {
        if (t < 60) return "just_now";
        if (t < 120) return "1_minute_ago";
        if (t < 3600) return TextFormat::Format("minutes_ago_format,{0}", t / 60);
        if (t < 7200) return "1_hour_ago";
        return TextFormat::Format("hour_ago_format,{0}", t / 3600);
    }
    if (n <= 6) return TextFormat::Format("days_ago_format,{0}", n);
    // Weeks round up: 7 days give 1, 8 give 2, 30 give 5.
    return TextFormat::Format("weeks_ago_format,{0}", (n + 6) / 7);
}

std::string TimeKit::AgoFormat(TimePoint lastTime, TimePoint currentTime) {
    // Only the difference matters, so 0 stands in for the earlier time.
    return AgoFormat(0, std::chrono::duration_cast<std::chrono::seconds>(currentTime - lastTime).count());
}

std::string TimeKit::AgoFormatII(int64_t lastTime, int64_t currentTime) {
    const int64_t t = currentTime - lastTime;
    if (t < 3600) return "just_now";
    if (t < 86400) return TextFormat::Format("hour_ago_format,{0}", t / 3600);
    // t is at least a day here, so it is the upper bound that acts: anything older than a week
    // still reads 7 days.
    const int64_t days = std::clamp<int64_t>(t / 86400, 1, 7);
    return TextFormat::Format("days_ago_format,{0}", days);
}

std::string TimeKit::AgoFormatII(TimePoint lastTime, TimePoint currentTime) {
    return AgoFormatII(0, std::chrono::duration_cast<std::chrono::seconds>(currentTime - lastTime).count());
}

}  // namespace game
