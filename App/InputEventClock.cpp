#include "App/InputEventClock.h"

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;
using platform::Duration;

// Longer than any wait in the queue (a paint, a slow answer handled on the main loop): an event
// that seems to have waited longer comes from a clock that is not the one measured.
constexpr Duration kLongestWait = 10s;
// How fast the estimate of the offset gives way, per unit of time since it was last lowered.
constexpr int64_t kRelaxDivisor = 1000;

}  // namespace

Duration InputEventClock::momentOf(uint64_t timestamp) {
    const Duration now = platform::Clock::current().monotonicNow();
    if (timestamp == 0) return now;
    const Duration stamped = std::chrono::milliseconds(int64_t(timestamp));
    const Duration lag = now - stamped;  // the offset if this event came without waiting
    const bool jumpedBack = timestamp < lastTimestamp_;
    lastTimestamp_ = timestamp;
    if (offset_) *offset_ += (now - offsetSeenAt_) / kRelaxDivisor;
    offsetSeenAt_ = now;
    if (!offset_ || jumpedBack || lag < *offset_ || lag - *offset_ > kLongestWait) offset_ = lag;
    return std::min(now, stamped + *offset_);
}
