/*
 * Implements the context shared by all handlers. It falls back to a real clock when none is given,
 * reads the time from that clock, and fills fixture templates with the current origin, time and
 * offer figures.
 */
#include "Sandbox/src/Context.h"

#include "Platform/Foundation/Dates.h"
#include "Sandbox/src/Offers.h"

namespace sandbox {

Context::Context(const Fixtures& fixtures, std::string salt, std::function<void(const std::string&)> console,
                 std::shared_ptr<const platform::Clock> clock)
    : fixtures_(fixtures),
      clock_(clock ? std::move(clock) : std::make_shared<platform::RealClock>()),
      state_(clock_),
      salt_(std::move(salt)),
      console_(std::move(console)) {}

int64_t Context::nowMs() const {
    return platform::dates::toMilliseconds(clock_->wallNow());
}

platform::Value Context::expand(const platform::Value& value) const {
    // origin_ is read on each call, so anything expanded before setOrigin has an empty origin.
    return expandTemplates(value, TemplateValues{origin_, nowMs(), offerFigures(fixtures_)});
}

void Context::say(const std::string& line) const {
    if (console_) console_(line);
}

}  // namespace sandbox
