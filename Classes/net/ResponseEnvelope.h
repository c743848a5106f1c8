#pragma once

#include <string_view>

#include "Platform/Foundation/Value.h"

// How the transport judges an answer's envelope before any caller sees it. The server's
// not-logged-in and fault codes are handled here once for every request.
namespace ResponseEnvelope {

enum class Outcome {
    deliver,      // the caller gets the answer (success 1, 0, 4, true, false, missing, ...)
    sessionGone,  // success 6 with `logined` 0 or missing in `msg`: local logout
    notLoggedIn,  // success 6 with `logined` not 0
    serverFault,  // success 5, 7 or 8
    unreadable,   // not a JSON object with at least one entry
};

struct Judgement {
    Outcome outcome = Outcome::unreadable;
    platform::Value answer;  // the parsed answer when readable
};

// Whether an answer plainly says it succeeded: `success` reads as one (1, true, "1", "true",
// "yes"). A missing, unknown or unreadable `success` (2, 3, 9, no key at all, an array) is not
// a success, so no screen reports one the server did not state.
bool succeeded(platform::ValueRef answer);

// Reads the envelope; no side effects.
Judgement judge(std::string_view bytes);

// Does what the outcome asks for the user: clears the session, or shows the error toast (which
// replaces any spinner a screen put up). True when the answer goes on to the caller.
bool act(Outcome outcome);

// The toast after a request that got no usable answer (time-out, connection or TLS error, an
// answer that is no JSON object); it replaces any spinner.
void showTransportFailure();

}  // namespace ResponseEnvelope
