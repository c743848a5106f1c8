#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Clock.h"

namespace platform {

// Dates as the screens show and read them, in the device's local time zone (the TZ setting;
// the programs and tests run in Asia/Shanghai). "Now" comes from the process clock, so tests
// move it with the manual clock.
//
// Patterns are made of the fields yyyy (year), MM (month), dd (day), HH (hour 00-23), mm
// (minute) and ss (second), joined by any other characters taken literally:
// "yyyy-MM-dd", "yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss", "yyyyMMdd", "MM-dd", "HH:mm".
// "YYYY" reads as the calendar year too (on the phone platform it is the week-based year,
// which shows the next year in the last days of December).
namespace dates {

// Puts the process in the phone platform's zone, China Standard Time (Asia/Shanghai; UTC+8
// where the machine has no zone files), whatever the machine's zone: the programs call it
// first, so that every time they show agrees with the server's texts and with one another.
void useChinaStandardTime();

WallTime now();
int64_t nowMilliseconds();
int64_t nowSeconds();

// Instants from and to counts since 1970-01-01 UTC (whole units, fractions dropped toward the
// past). An instant holds the years 1677 to 2262; counts beyond give the nearest end.
WallTime fromSeconds(int64_t seconds);
WallTime fromMilliseconds(int64_t milliseconds);
int64_t toSeconds(WallTime when);
int64_t toMilliseconds(WallTime when);

// The local calendar reading of an instant. weekday: 1 Sunday, 2 Monday, ... 7 Saturday.
struct LocalParts {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, weekday = 0;
};
LocalParts localParts(WallTime when);
// The local zone's offset from Greenwich time at that instant, in seconds (28800 in China
// Standard Time; an hour more where and when the zone kept summer time).
int64_t secondsFromGMT(WallTime when);

// The instant formatted in local time.
std::string format(WallTime when, std::string_view pattern);
// The text read in local time; it must match the pattern whole, with valid fields. Fields the
// pattern lacks are taken from 2000-01-01 00:00:00. Nothing when the text does not match or
// names a day an instant cannot hold (before 1678, after 2261).
std::optional<WallTime> parse(std::string_view text, std::string_view pattern);

}  // namespace dates

}  // namespace platform
