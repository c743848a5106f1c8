#pragma once

#include <string>

#include "Classes/net/Reply.h"
#include "Platform/Foundation/Value.h"

// What one answer of the withdrawal result poll ("pay/withdrawResult.htm") says.
namespace WithdrawOutcome {

enum class Kind {
    pending,    // not final: `success` other than 0 and 1, none readable, or no answer at all
    succeeded,  // `success` 1
    failed,     // `success` 0 (a number or false): `msg` says why
};

struct Outcome {
    Kind kind = Kind::pending;
    // The failure's `type` (3: refused with a message, 4: call customer service) and message.
    int64_t type = 0;
    std::string message;
};

Outcome of(const Reply& reply);

}  // namespace WithdrawOutcome
