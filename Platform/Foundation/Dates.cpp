/*
 * Converts instants to and from second and millisecond counts, saturating at the ends of what a
 * WallTime holds, and formats and parses local date text with a small pattern language. format()
 * and parse() walk the pattern with the same field scanner, so both accept the same patterns. The
 * local calendar comes from localtime_r and mktime, so it follows TZ; useChinaStandardTime() sets
 * TZ and calls tzset, so readings made after it use China time. "Now" is read from the process
 * Clock.
 */
#include "Platform/Foundation/Dates.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace platform::dates {

namespace {

using std::chrono::duration_cast;

enum class Field { Year, Month, Day, Hour, Minute, Second, None };

// The field that starts at `pattern[i]` and its width; None for a literal character.
Field fieldAt(std::string_view pattern, size_t i, size_t& width) {
    // substr is cut short near the end of the pattern, so a token cut off there does not match: in
    // "yyy" each 'y' is a literal.
    auto startsWith = [&](std::string_view token) { return pattern.substr(i, token.size()) == token; };
    width = 1;
    if (startsWith("yyyy") || startsWith("YYYY")) {
        width = 4;
        return Field::Year;
    }
    // The width is set to 2 before the two-letter checks and back to 1 for a literal. The match is
    // case-sensitive, so "MM" is the month and "mm" the minute.
    width = 2;
    if (startsWith("MM")) return Field::Month;
    if (startsWith("dd")) return Field::Day;
    if (startsWith("HH")) return Field::Hour;
    if (startsWith("mm")) return Field::Minute;
    if (startsWith("ss")) return Field::Second;
    width = 1;
    return Field::None;
}

void appendNumber(std::string& out, int value, size_t width) {
    // The sign goes before the padding: -5 at width 2 gives "-05", and year 999 gives "0999".
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    if (value < 0) out.push_back('-');
    out += digits;
}

bool isLeapYear(int year) {
    // The Gregorian rule: 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12; parse() checks that before it calls here.
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

void useChinaStandardTime() {
    std::error_code ignored;
    // A filesystem error reads as no zone files. The POSIX string "CST-8" means eight hours east
    // of UTC, because POSIX writes the sign inverted.
    const bool zoneFiles = std::filesystem::exists("/usr/share/zoneinfo/Asia/Shanghai", ignored);
    // China has kept UTC+8 without daylight saving since 1992.
    ::setenv("TZ", zoneFiles ? "Asia/Shanghai" : "CST-8", 1);
    ::tzset();
}

WallTime now() {
    return Clock::current().wallNow();
}
int64_t nowMilliseconds() {
    return toMilliseconds(now());
}
int64_t nowSeconds() {
    return toSeconds(now());
}

namespace {

// The instants a WallTime can hold (nanoseconds in 64 bits: the years 1677 to 2262), in `Unit`.
template <class Unit>
bool fitsWallTime(int64_t count) {
    // ceil at the low end and floor at the high end keep both bounds whole units inside the range,
    // so the later cast to nanoseconds cannot overflow.
    const auto earliest = std::chrono::ceil<Unit>(WallTime::min().time_since_epoch()).count();
    const auto latest = std::chrono::floor<Unit>(WallTime::max().time_since_epoch()).count();
    return count >= earliest && count <= latest;
}

template <class Unit>
WallTime saturatingWallTime(int64_t count) {
    if (!fitsWallTime<Unit>(count)) return count < 0 ? WallTime::min() : WallTime::max();
    return WallTime(std::chrono::duration_cast<WallTime::duration>(Unit(count)));
}

}  // namespace

WallTime fromSeconds(int64_t seconds) {
    return saturatingWallTime<std::chrono::seconds>(seconds);
}

WallTime fromMilliseconds(int64_t milliseconds) {
    return saturatingWallTime<std::chrono::milliseconds>(milliseconds);
}

int64_t toSeconds(WallTime when) {
    // floor rounds toward the past: -1500 ms gives -2 s, not -1.
    return std::chrono::floor<std::chrono::seconds>(when.time_since_epoch()).count();
}

int64_t toMilliseconds(WallTime when) {
    return std::chrono::floor<std::chrono::milliseconds>(when.time_since_epoch()).count();
}

LocalParts localParts(WallTime when) {
    const std::time_t seconds = std::time_t(toSeconds(when));
    std::tm local{};
    localtime_r(&seconds, &local);
    LocalParts parts;
    parts.year = local.tm_year + 1900;
    parts.month = local.tm_mon + 1;
    parts.day = local.tm_mday;
    parts.hour = local.tm_hour;
    parts.minute = local.tm_min;
    parts.second = local.tm_sec;
    // tm_wday counts from 0 for Sunday; this shifts it to 1.
    parts.weekday = local.tm_wday + 1;
    return parts;
}

int64_t secondsFromGMT(WallTime when) {
    const std::time_t seconds = std::time_t(toSeconds(when));
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is a POSIX extension field of tm: 28800 for UTC+8.
    return int64_t(local.tm_gmtoff);
}

std::string format(WallTime when, std::string_view pattern) {
    const LocalParts parts = localParts(when);
    std::string out;
    // For 9:05 the pattern "HH:mm" gives "09:05": HH takes width 2, ':' is copied with width 1,
    // then mm takes width 2.
    for (size_t i = 0; i < pattern.size();) {
        size_t width = 1;
        switch (fieldAt(pattern, i, width)) {
            case Field::Year:
                appendNumber(out, parts.year, 4);
                break;
            case Field::Month:
                appendNumber(out, parts.month, 2);
                break;
            case Field::Day:
                appendNumber(out, parts.day, 2);
                break;
            case Field::Hour:
                appendNumber(out, parts.hour, 2);
                break;
            case Field::Minute:
                appendNumber(out, parts.minute, 2);
                break;
            case Field::Second:
                appendNumber(out, parts.second, 2);
                break;
            case Field::None:
                out.push_back(pattern[i]);
                break;
        }
        i += width;
    }
    return out;
}

std::optional<WallTime> parse(std::string_view text, std::string_view pattern) {
    // The indexes follow the order of Field (Year is 0 through Second 5), so values[int(field)]
    // lands right; None never indexes.
    int values[6] = {2000, 1, 1, 0, 0, 0};  // year, month, day, hour, minute, second
    size_t position = 0;
    for (size_t i = 0; i < pattern.size();) {
        size_t width = 1;
        const Field field = fieldAt(pattern, i, width);
        if (field == Field::None) {
            if (position >= text.size() || text[position] != pattern[i]) return std::nullopt;
            ++position;
        } else {
            // Each field needs exactly its width in digits, so "9:05" does not match "HH:mm". A
            // field that repeats keeps its last value.
            if (position + width > text.size()) return std::nullopt;
            int number = 0;
            for (size_t k = 0; k < width; ++k) {
                const char c = text[position + k];
                if (c < '0' || c > '9') return std::nullopt;
                number = number * 10 + (c - '0');
            }
            values[int(field)] = number;
            position += width;
        }
        i += width;
    }
    // Text left over after the pattern ends is a mismatch.
    if (position != text.size()) return std::nullopt;
    const auto [year, month, day, hour, minute, second] = values;
    // Only digits were read, so no field can be negative; year 0 and out-of-range days such as
    // 02-30 are refused here.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;  // let the zone's rules decide
    const std::time_t seconds = std::mktime(&local);
    // mktime returns -1 both on failure and for the real instant one second before 1970 UTC. The
    // years around that instant are therefore let through.
    if (seconds == std::time_t(-1) && !(year == 1969 || year == 1970)) return std::nullopt;
    // A day that an instant cannot hold is no date here rather than a wrapped one.
    if (!fitsWallTime<std::chrono::seconds>(int64_t(seconds))) return std::nullopt;
    // The fit check above means fromSeconds never saturates here.
    return fromSeconds(int64_t(seconds));
}

}  // namespace platform::dates
