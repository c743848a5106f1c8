#include "Platform/Foundation/DayHeldClock.h"

namespace platform {

namespace {

using namespace std::chrono;

// China has kept UTC+8 without summer time since 1992; the day is China's whatever the
// process's zone (the Sandbox keeps the machine's).
constexpr hours kChinaOffset{8};

WallTime noonOfChinaDay(sys_days day) {
    return WallTime(day + hours(12) - kChinaOffset);
}

}  // namespace

DayHeldClock::DayHeldClock(std::shared_ptr<const Clock> follows)
    : DayHeldClock(noonOfChinaDay(floor<days>(follows->wallNow() + kChinaOffset)), follows) {}

DayHeldClock::DayHeldClock(WallTime noon, std::shared_ptr<const Clock> follows)
    : follows_(std::move(follows)), noon_(noon), startedAt_(follows_->monotonicNow()) {}

std::optional<WallTime> DayHeldClock::noonOf(std::string_view day) {
    // The digits of `width` characters at `at`; nothing when any is not a digit.
    const auto number = [day](size_t at, size_t width) -> std::optional<int> {
        int value = 0;
        for (const char c : day.substr(at, width)) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        return value;
    };
    if (day.size() != 10 || day[4] != '-' || day[7] != '-') return std::nullopt;
    const auto yearNumber = number(0, 4), monthNumber = number(5, 2), dayNumber = number(8, 2);
    if (!yearNumber || !monthNumber || !dayNumber) return std::nullopt;
    const year_month_day date{year(*yearNumber), month(unsigned(*monthNumber)),
                              std::chrono::day(unsigned(*dayNumber))};
    // WallTime counts nanoseconds in 64 bits: the years 1678 to 2261 whole.
    if (!date.ok() || *yearNumber < 1678 || *yearNumber > 2261) return std::nullopt;
    return noonOfChinaDay(sys_days(date));
}

WallTime DayHeldClock::wallNow() const {
    return noon_ + duration_cast<WallTime::duration>(follows_->monotonicNow() - startedAt_);
}

}  // namespace platform
