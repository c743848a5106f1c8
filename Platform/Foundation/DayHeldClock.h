#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Platform/Foundation/Clock.h"

namespace platform {

// A clock that keeps to one day of China's calendar. The local Sandbox's demo figures move at
// China's midnight (鲸鲸宝 and the fund orders earn a day's income), so a run that reads them, a
// test or the headless tour, must not see a midnight pass. This clock reads noon (China time) of
// its day, whatever the hour, and runs on from there at the pace of the clock it follows (the
// real one unless told otherwise): time passes as on a server (codes and sessions expire,
// withdrawals are processed, pay windows close), while the day stays the same for twelve hours,
// longer than any test or tour runs.
class DayHeldClock final : public Clock {
public:
    // Holds the China day that `follows` reads now.
    explicit DayHeldClock(std::shared_ptr<const Clock> follows = std::make_shared<RealClock>());
    // Reads `noon` now (noonOf() gives a day's) and runs on from it.
    explicit DayHeldClock(WallTime noon,
                          std::shared_ptr<const Clock> follows = std::make_shared<RealClock>());

    // Noon (China time) of the day written "YYYY-MM-DD", as `TZ=Asia/Shanghai date +%F` prints
    // it; nothing when the text is not such a day of the calendar (or one a WallTime cannot hold).
    // Two processes given the same text hold the same day, even when they start on either side
    // of midnight, which two clocks each holding the day it started on would not.
    static std::optional<WallTime> noonOf(std::string_view day);

    WallTime wallNow() const override;
    Duration monotonicNow() const override { return follows_->monotonicNow(); }

private:
    std::shared_ptr<const Clock> follows_;
    WallTime noon_;
    Duration startedAt_;
};

}  // namespace platform
