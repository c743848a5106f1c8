#pragma once

#include <cstddef>

#include "Platform/Foundation/Clock.h"

// Lets one login or registration request out at a time: a tap that would send another while
// the first is still on its way is ignored.
//
// The API client calls back only when an answer reaches the screen. When the transport drops
// the answer instead (a failure, a server fault), it says so with its own error toast and
// never calls back; the gate then counts the request as over, and in any case once the
// transport's time-out has passed, so a dropped answer never locks the form.
class RequestGate {
public:
    // Starts a request: false, with nothing changed, while another one is in flight.
    bool enter();
    // The request's answer arrived (or the screen gave up on it).
    void leave() { inFlight_ = false; }
    bool isInFlight();

private:
    bool inFlight_ = false;
    size_t hudMark_ = 0;
    platform::Duration deadline_{};
};
