/*
 * Converts between clock time, calendar fields, ISO 8601 text and a single tick count. Every route
 * to a new value with given ticks ends in the constructor that clamps them to years 1 to 9999, so
 * the arithmetic on stored ticks can rely on that range. Clock times and texts with an offset pass
 * through Unix seconds, because the device's offset is looked up by them. That lookup happens at
 * the call, so its results depend on the device's time zone setting then.
 */
#include "game/data/DateTime.h"

#include <ctime>

#include <fmt/format.h>

namespace game {

namespace {

using namespace std::chrono;

constexpr int64_t kTicksPerDay = 86400 * DateTime::kTicksPerSecond;
// The last tick of year 9999, which keeps the year in ToString at four digits.
constexpr int64_t kMaxTicks = 3652059 * kTicksPerDay - 1;  // 9999-12-31T23:59:59.9999999

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = (sys_days{year{1970} / 1 / 1} - sys_days{year{1} / 1 / 1}).count();

int64_t TicksFromUnixSeconds(int64_t seconds, int64_t subTicks) {
    return (kUnixEpochDays * 86400 + seconds) * DateTime::kTicksPerSecond + subTicks;
}

// The device's UTC offset, in seconds, at the given moment (Unix seconds).
int LocalOffsetSeconds(int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    // When the conversion fails, the offset counts as 0 and local time equals universal time.
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

// Rounds down where plain division rounds toward zero, so moments before 1970 keep a non-negative
// remainder: -1 tick gives second -1 and sub-ticks 9999999, not second 0 and -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Needs exactly `count` digits, with no sign or space. The position moves only on success, while
// `out` may hold a partial number after a failure.
bool ReadDigits(std::string_view s, size_t& pos, size_t count, int& out) {
    if (pos + count > s.size()) return false;
    out = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool Expect(std::string_view s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

DateTime FromUnix(system_clock::time_point t, DateTime::Kind kind) {
    // Clock precision finer than 100 nanoseconds is dropped here.
    const auto ticksSinceUnix = duration_cast<duration<int64_t, std::ratio<1, DateTime::kTicksPerSecond>>>(t.time_since_epoch()).count();
    const int64_t seconds = FloorDiv(ticksSinceUnix, DateTime::kTicksPerSecond);
    const int64_t sub = ticksSinceUnix - seconds * DateTime::kTicksPerSecond;
    const int offset = kind == DateTime::Kind::Local ? LocalOffsetSeconds(seconds) : 0;
    return DateTime(TicksFromUnixSeconds(seconds + offset, sub), kind, offset / 60);
}

}  // namespace

// Out-of-range ticks are clamped, not refused: -5 becomes the zero date. The offset is kept for
// local times only, so the member-wise comparison of two other times never turns on it.
DateTime::DateTime(int64_t ticks, Kind kind, int offsetMinutes)
    : ticks_(ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks),
      kind_(kind),
      offsetMinutes_(kind == Kind::Local ? offsetMinutes : 0) {}

DateTime DateTime::LocalFromTimePoint(system_clock::time_point t) { return FromUnix(t, Kind::Local); }
DateTime DateTime::UtcFromTimePoint(system_clock::time_point t) { return FromUnix(t, Kind::Utc); }

std::optional<DateTime> DateTime::FromParts(int y, int mo, int d, int h, int mi, int s, int64_t fraction, Kind kind,
                                            int offsetMinutes) {
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // The calendar check refuses days such as 2023-02-29, and a leap second written as 60 is
    // refused too. Checking before the day count means the constructor's clamp has nothing to
    // correct.
    if (y < 1 || y > 9999 || !date.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0 || fraction < 0 ||
        fraction >= kTicksPerSecond)
        return std::nullopt;
    const int64_t days = (sys_days{date} - sys_days{year{1} / 1 / 1}).count();
    return DateTime(days * kTicksPerDay + (h * 3600 + mi * 60 + s) * kTicksPerSecond + fraction, kind, offsetMinutes);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    size_t p = 0;
    int y, mo, d, h, mi, s;
    // Each reader starts where the one before it stopped, and the first failure ends the chain, so
    // the fields are used only when all six were read.
    if (!ReadDigits(text, p, 4, y) || !Expect(text, p, '-') || !ReadDigits(text, p, 2, mo) || !Expect(text, p, '-') ||
        !ReadDigits(text, p, 2, d) || !Expect(text, p, 'T') || !ReadDigits(text, p, 2, h) || !Expect(text, p, ':') ||
        !ReadDigits(text, p, 2, mi) || !Expect(text, p, ':') || !ReadDigits(text, p, 2, s))
        return std::nullopt;
    int64_t fraction = 0;
    if (p < text.size() && text[p] == '.') {
        ++p;
        int digits = 0;
        // Digits past the seventh are consumed but cut off, not rounded. Fewer are padded below:
        // ".5" gives 5, then 5000000.
        for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p, ++digits)
            if (digits < 7) fraction = fraction * 10 + (text[p] - '0');
        if (digits == 0) return std::nullopt;
        for (int i = digits; i < 7; ++i) fraction *= 10;
    }
    if (p == text.size()) return FromParts(y, mo, d, h, mi, s, fraction, Kind::Unspecified);
    if (text[p] == 'Z' && p + 1 == text.size()) return FromParts(y, mo, d, h, mi, s, fraction, Kind::Utc);
    if (text[p] != '+' && text[p] != '-') return std::nullopt;
    const int sign = text[p] == '-' ? -1 : 1;
    ++p;
    int oh, om;
    if (!ReadDigits(text, p, 2, oh) || !Expect(text, p, ':') || !ReadDigits(text, p, 2, om) || p != text.size() ||
        oh > 14 || om > 59)
        return std::nullopt;
    // The universal kind only carries the digits through validation; the written offset comes off
    // next. On a device at +01:00, 2024-01-01T08:00:00+08:00 becomes 00:00 universal time, then
    // 01:00 local with an offset of 60.
    auto written = FromParts(y, mo, d, h, mi, s, fraction, Kind::Utc);
    if (!written) return std::nullopt;
    // Back to universal time, then to this device's local time at that moment.
    const int64_t utcTicks = written->ticks_ - sign * (oh * 60 + om) * 60 * kTicksPerSecond;
    const int64_t unixSeconds = FloorDiv(utcTicks, kTicksPerSecond) - kUnixEpochDays * 86400;
    const int offset = LocalOffsetSeconds(unixSeconds);
    return DateTime(utcTicks + offset * kTicksPerSecond, Kind::Local, offset / 60);
}

std::string DateTime::ToString() const {
    // Ticks are never negative, so plain division and remainder split them into day and time of
    // day.
    const int64_t days = ticks_ / kTicksPerDay;
    const int64_t inDay = ticks_ % kTicksPerDay;
    const year_month_day date{sys_days{year{1} / 1 / 1} + std::chrono::days{days}};
    const int64_t secs = inDay / kTicksPerSecond;
    int64_t fraction = inDay % kTicksPerSecond;
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), secs / 3600,
                                  secs / 60 % 60, secs % 60);
    if (fraction != 0) {
        // Padding to seven digits keeps leading zeros before the trailing ones go: 50 ticks become
        // "0000050", then "000005". The loop stops because the fraction is not zero.
        std::string digits = fmt::format("{:07}", fraction);
        while (digits.back() == '0') digits.pop_back();
        out += "." + digits;
    }
    if (kind_ == Kind::Utc) out += "Z";
    if (kind_ == Kind::Local) {
        // The sign is taken off before dividing, so -90 prints as -01:30.
        const int m = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
        out += fmt::format("{}{:02}:{:02}", offsetMinutes_ < 0 ? '-' : '+', m / 60, m % 60);
    }
    return out;
}

int64_t DateTime::UtcTicks() const {
    switch (kind_) {
        case Kind::Utc: return ticks_;
        case Kind::Local: return ticks_ - int64_t{offsetMinutes_} * 60 * kTicksPerSecond;
        case Kind::Unspecified: break;
    }
    // The offset in force at a local time is the offset at the universal time it names;
    // a first guess taken at the local digits read as universal time is right except
    // within hours of a change of offset, and the second look settles those.
    const auto offsetAt = [](int64_t ticks) {
        return int64_t{LocalOffsetSeconds(FloorDiv(ticks, kTicksPerSecond) - kUnixEpochDays * 86400)} * kTicksPerSecond;
    };
    // Suppose the offset goes from +1 to +2 hours at 01:00 universal time. For 01:30 local, the
    // first guess finds +2, which leads to 23:30 the day before; there the offset is +1, and the
    // answer is 00:30.
    return ticks_ - offsetAt(ticks_ - offsetAt(ticks_));
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    // Subtracting as integers first keeps short spans exact to the tick, which doubles of this
    // size could not.
    return static_cast<double>(UtcTicks() - earlier.UtcTicks()) / kTicksPerSecond;
}

}  // namespace game
