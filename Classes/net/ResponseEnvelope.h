#pragma once

#include "Platform/Foundation/Value.h"

// How the client reads an envelope's `success` where an answer's own reader needs it. The
// judging of the envelope before any caller sees it is the request road's (RequestRoad).
namespace ResponseEnvelope {

// Whether an answer plainly says it succeeded: `success` reads as one (1, true, "1", "true",
// "yes"). A missing, unknown or unreadable `success` (2, 3, 9, no key at all, an array) is not
// a success, so no screen reports one the server did not state.
bool succeeded(platform::ValueRef answer);

}  // namespace ResponseEnvelope
