#pragma once

#include <cstdint>
#include <string>

namespace sandbox {

// The platform's clock speaks China Standard Time (UTC+8, no daylight saving), whatever the
// machine's zone: every time text the sandbox writes is in it.

// A day in milliseconds, the unit of the sandbox's clock.
inline constexpr int64_t kDayMs = 24LL * 3600 * 1000;

// "2026-12-01 10:00:00" / "2026-12-01" in China Standard Time.
std::string formatDateTime(int64_t ms);
std::string formatDate(int64_t ms);
// The midnight (China time) that starts the day of `ms`.
int64_t chinaMidnight(int64_t ms);
// The same time of day `months` calendar months later; a day the month does not have becomes
// its last day (31 January and one month: 28 or 29 February).
int64_t addMonths(int64_t ms, int months);
// `ms` on its China day moved to the time of day "HH:MM:SS" (an unreadable text: midnight).
int64_t atTimeOfDay(int64_t ms, const std::string& hhmmss);
// The day of the week of `ms` in China: 0 Sunday, 1 Monday, ... 6 Saturday.
int chinaWeekday(int64_t ms);

}  // namespace sandbox
