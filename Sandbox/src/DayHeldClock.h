#pragma once

#include <memory>

#include "Platform/Foundation/Clock.h"

namespace sandbox {

// A clock for a Sandbox under test. The demo's figures move at China's midnight (鲸鲸宝 and the
// fund orders earn a day's income), so a test that reads them must not see a midnight pass. This
// clock reads noon (China time) of the day it was made on, whatever the hour, and runs on from
// there at the pace of the clock it follows (the real one unless told otherwise): time passes as
// on a server (codes and sessions expire, withdrawals are processed, pay windows close), while
// the day stays the same for twelve hours, longer than any test runs.
class DayHeldClock final : public platform::Clock {
public:
    explicit DayHeldClock(
        std::shared_ptr<const platform::Clock> follows = std::make_shared<platform::RealClock>());

    platform::WallTime wallNow() const override;
    platform::Duration monotonicNow() const override { return follows_->monotonicNow(); }

private:
    std::shared_ptr<const platform::Clock> follows_;
    platform::WallTime noon_;
    platform::Duration startedAt_;
};

}  // namespace sandbox
