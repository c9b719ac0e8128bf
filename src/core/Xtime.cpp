/*
 * Reads the clock and converts between Unix seconds, broken-down time and text. The day tests rest
 * on `midnightOf`, which takes local midnight as the start of a day, so their answers depend on
 * the device's time zone.
 */
#include "core/Xtime.h"

#include "engine/io/Clock.h"
#include "engine/io/Text.h"

#include <array>
#include <charconv>

namespace melorune {

namespace {

constexpr int kBaseYear = 1900;

using Converter = std::tm* (*)(const std::time_t*, std::tm*);

std::string timeString(std::time_t when, Converter convert) {
    std::tm time{};
    // The converters return null when the year does not fit a `tm`; the text is then empty.
    if (!convert(&when, &time)) {
        return {};
    }
    // A `tm` counts years from 1900 and months from 0, so 116 and 2 print as 2016 and 03.
    return engine::format("%d-%02d-%02d %02d:%02d:%02d", time.tm_year + kBaseYear, time.tm_mon + 1,
                          time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
}

} // namespace

std::int64_t Xtime::GetGameSecond() {
    return engine::clock::unixSeconds();
}

std::int64_t Xtime::GetGameMillisecond() {
    return engine::clock::unixMilliseconds();
}

std::tm Xtime::GetGameTime() {
    return GetGameTime(GetGameSecond());
}

std::tm Xtime::GetGameTime(std::int64_t when) {
    const std::time_t seconds = when;
    std::tm time{};
    return localtime_r(&seconds, &time) ? time : std::tm{};
}

std::string Xtime::GetLocalTimeString(std::int64_t when) {
    return timeString(when, localtime_r);
}

std::string Xtime::GetUTCTimeString(std::int64_t when) {
    return timeString(when, gmtime_r);
}

std::tm Xtime::GetDate(const std::string& text) {
    struct Field {
        int std::tm::*member;
        int base;
        char closer;
    };
    // `base` is subtracted from the written number, and `closer` must follow it for the next field
    // to be read.
    static constexpr std::array<Field, 6> kFields{{
        {&std::tm::tm_year, kBaseYear, '-'},
        {&std::tm::tm_mon, 1, '-'},
        {&std::tm::tm_mday, 0, ' '},
        {&std::tm::tm_hour, 0, ':'},
        {&std::tm::tm_min, 0, ':'},
        {&std::tm::tm_sec, 0, '\0'},
    }};

    std::tm date{};
    const char* position = text.data();
    const char* const end = position + text.size();
    for (const Field& field : kFields) {
        // An unsigned type makes `from_chars` refuse a minus sign, and its width refuses numbers
        // over 65535.
        std::uint16_t value = 0;
        const auto [next, error] = std::from_chars(position, end, value);
        if (error != std::errc{}) {
            break;
        }
        // "2016-03-05 12" stores 116, 2, 5 and 12, then stops at the end of the text with minutes
        // and seconds still 0.
        date.*field.member = value - field.base;
        if (next == end || *next != field.closer) {
            break;
        }
        position = next + 1;
    }
    return date;
}

std::int64_t Xtime::GetTimeStamp(const std::string& text) {
    return engine::toInt64(text);
}

std::string Xtime::GetSystemTime(const std::string& separator) {
    // Month and day are not padded, so these texts do not sort by date.
    const std::tm today = GetGameTime();
    return std::to_string(today.tm_year + kBaseYear) + separator + std::to_string(today.tm_mon + 1) +
           separator + std::to_string(today.tm_mday);
}

std::int64_t Xtime::midnightOf(std::tm day) {
    // `day` is a copy, so the caller's time of day is untouched.
    day.tm_hour = 0;
    day.tm_min = 0;
    day.tm_sec = 0;
    return std::mktime(&day);
}

std::int64_t Xtime::midnightOf(std::int64_t when) {
    return midnightOf(GetGameTime(when));
}

bool Xtime::IsToday(const std::tm& day) {
    return GetGameSecond() - midnightOf(day) < kSecondsPerDay;
}

bool Xtime::IsToday(std::int64_t when) {
    return IsToday(GetGameTime(when));
}

int Xtime::HowDays(std::int64_t when) {
    // Counting from midnight makes 23:00 yesterday, seen at 01:00 today, one day ago: 90,000
    // seconds have passed since that day began.
    return static_cast<int>((GetGameSecond() - midnightOf(when)) / kSecondsPerDay);
}

} // namespace melorune
