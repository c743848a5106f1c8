/*
 * Turns the sandbox's millisecond timestamps into China Standard Time calendar fields and back by
 * shifting by a fixed eight hours and then doing UTC arithmetic, so the machine's own zone never
 * enters. chinaParts feeds formatting, the weekday and addMonths, chinaMidnight anchors every
 * time-of-day step, and daysFromCivil turns a computed calendar date back into days since 1970.
 */
#include "Sandbox/src/ChinaTime.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace sandbox {

namespace {

constexpr int64_t kChinaOffsetMs = 8LL * 3600 * 1000;

std::tm chinaParts(int64_t ms) {
    // Adding the offset and then reading the fields with gmtime_r yields China wall-clock fields:
    // 0 ms (midnight UTC, 1 January 1970) reads 08:00:00 the same day.
    const std::time_t seconds = std::time_t((ms + kChinaOffsetMs) / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return parts;
}

// Days since 1970-01-01 of a civil date (Howard Hinnant's algorithm).
int64_t daysFromCivil(int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

int daysInMonth(int64_t year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

std::string formatDateTime(int64_t ms) {
    const std::tm t = chinaParts(ms);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

std::string formatDate(int64_t ms) {
    return formatDateTime(ms).substr(0, 10);
}

int64_t chinaMidnight(int64_t ms) {
    const int64_t local = ms + kChinaOffsetMs;
    // Floor division, so instants before the shifted epoch round down instead of toward zero: a
    // local value of -1 ms belongs to day -1, not day 0.
    const int64_t day = local >= 0 ? local / kDayMs : (local - kDayMs + 1) / kDayMs;
    return day * kDayMs - kChinaOffsetMs;
}

int64_t addMonths(int64_t ms, int months) {
    const std::tm t = chinaParts(ms);
    // Months are counted from year 0 so that overflow carries into the year: December 2025 plus
    // one month gives 2025*12+11+1 = 24312, which is year 2026, month 1.
    int64_t monthIndex = int64_t(t.tm_year + 1900) * 12 + t.tm_mon + months;
    const int64_t year = monthIndex / 12;
    const int month = int(monthIndex % 12) + 1;
    // The day is clamped to the target month's length, so 31 January plus one month lands on 28
    // February, or 29 in a leap year.
    const int day = std::min(t.tm_mday, daysInMonth(year, month));
    // The original time of day is kept and added back onto the new date's China midnight.
    const int64_t timeOfDay = ms - chinaMidnight(ms);
    return daysFromCivil(year, month, day) * kDayMs - kChinaOffsetMs + timeOfDay;
}

int64_t atTimeOfDay(int64_t ms, const std::string& hhmmss) {
    int hours = 0, minutes = 0, seconds = 0;
    // A partial read such as "12:30" yields 2 and resets all three fields, so the result is that
    // day's midnight.
    if (std::sscanf(hhmmss.c_str(), "%d:%d:%d", &hours, &minutes, &seconds) != 3)
        hours = minutes = seconds = 0;
    return chinaMidnight(ms) + ((hours * 60LL + minutes) * 60 + seconds) * 1000;
}

int chinaWeekday(int64_t ms) {
    return chinaParts(ms).tm_wday;
}

}  // namespace sandbox
