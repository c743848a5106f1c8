#pragma once

#include <cstdint>
#include <optional>

#include "Platform/Foundation/Clock.h"

// The moments of the window system's input events on the client's monotonic clock. An event
// carries the time it happened, in milliseconds on the window system's own clock; the client
// handles it later (after a paint, say). The two clocks differ by an offset, which is at most
// how long after its time an event is handled: the least such lag seen is the closest estimate,
// so an event is never placed before it happened. The estimate relaxes very slowly (1 ms a
// second, far beyond any drift between two clocks of one machine), and starts afresh when the
// window system's clock jumps back or an event would have waited implausibly long (another
// clock, a wrap-around).
class InputEventClock {
public:
    // The moment of an event stamped `timestamp`, handled now; now itself for an event without
    // a time (0, as synthetic events carry).
    platform::Duration momentOf(uint64_t timestamp);

private:
    std::optional<platform::Duration> offset_;  // the client's clock minus the window system's
    platform::Duration offsetSeenAt_{0};
    uint64_t lastTimestamp_ = 0;
};
