#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace melorune {

/// Calendar arithmetic on Unix seconds in the local time zone. A day is always 86,400 seconds from local
/// midnight, also when the clocks change. Safe from any thread.
class Xtime {
public:
    static constexpr int kSecondsPerDay = 86'400;

    static std::int64_t GetGameSecond();
    static std::int64_t GetGameMillisecond();

    /// The local calendar time of now, or of `when`; all zero when it cannot be converted.
    static std::tm GetGameTime();
    static std::tm GetGameTime(std::int64_t when);

    /// As "2016-03-05 07:08:09"; empty when `when` cannot be converted.
    static std::string GetLocalTimeString(std::int64_t when);
    static std::string GetUTCTimeString(std::int64_t when);
    /// Reads that form back; the fields from the first unreadable one on stay zero.
    static std::tm GetDate(const std::string& text);
    /// The decimal number that the text begins with, or 0.
    static std::int64_t GetTimeStamp(const std::string& text);
    /// Today's year, month and day without padding, joined by `separator`.
    static std::string GetSystemTime(const std::string& separator = "");

    /// The Unix second at which that local day begins.
    static std::int64_t midnightOf(std::tm day);
    static std::int64_t midnightOf(std::int64_t when);

    /// True for today and for every later day.
    static bool IsToday(const std::tm& day);
    static bool IsToday(std::int64_t when);
    /// Whole days from the midnight before `when` to now: 0 for today, 1 for yesterday.
    static int HowDays(std::int64_t when);
};

} // namespace melorune
