#pragma once
// A calendar date and time as the saved user data keeps it: 100-nanosecond ticks since
// 0001-01-01 00:00:00 of the proleptic Gregorian calendar, and a kind saying what the
// ticks count in:
//   Local       — wall-clock time of this device (with the UTC offset in force then),
//   Utc         — universal time,
//   Unspecified — no zone known (the zero date is one); read as this device's local time.
// Moments are compared in universal time, so a change of time zone or daylight-saving
// time between two of them changes nothing.
// The text form is ISO 8601: "yyyy-MM-ddTHH:mm:ss", then up to seven digits of
// fractional seconds when they are not zero, then "+hh:mm"/"-hh:mm" for a local time,
// "Z" for a universal time and nothing for an unspecified one.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    // The zero date, 0001-01-01T00:00:00, unspecified kind.
    DateTime() = default;
    DateTime(int64_t ticks, Kind kind, int offsetMinutes = 0);

    // The moment as local wall-clock time of this device (Kind::Local).
    static DateTime LocalFromTimePoint(std::chrono::system_clock::time_point t);
    // The moment as universal time (Kind::Utc).
    static DateTime UtcFromTimePoint(std::chrono::system_clock::time_point t);
    // Year, month, day and time of day as given, in the given kind.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                             int64_t fractionTicks, Kind kind, int offsetMinutes = 0);

    // Parses the text form above; an offset converts the time to this device's local
    // time, as it was written from some device's local time. Nothing for any other text.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    int64_t ticks() const { return ticks_; }
    Kind kind() const { return kind_; }
    // For a local time: the UTC offset in force at that moment, in minutes.
    int offsetMinutes() const { return offsetMinutes_; }

    // The zero date, 0001-01-01T00:00:00 of any kind: no moment was ever stored.
    bool IsZeroDate() const { return ticks_ == 0; }

    // Seconds from `earlier` to this moment, both as universal time (negative when
    // `earlier` is later).
    double SecondsSince(const DateTime& earlier) const;

    bool operator==(const DateTime&) const = default;

private:
    // Ticks of universal time for any kind: a local time less the offset it carries, an
    // unspecified one less this device's offset at that moment.
    int64_t UtcTicks() const;

    int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
    int offsetMinutes_ = 0;
};

}  // namespace game
