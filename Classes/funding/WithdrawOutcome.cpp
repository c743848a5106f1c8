#include "Classes/funding/WithdrawOutcome.h"

#include "Classes/funding/ChargeFormat.h"

namespace WithdrawOutcome {

Outcome of(const Reply& reply) {
    Outcome outcome;
    if (reply.succeeded()) {
        outcome.kind = Kind::succeeded;
        return outcome;
    }
    if (!reply.refused()) return outcome;
    // Only a `success` that plainly reads 0 is final; a missing or garbled one is not, so the
    // user is never invited to withdraw a second time on a guess.
    const platform::ValueRef success = reply.envelope()["success"];
    if (!(success.isNumber() || success.isBool()) || success.doubleValue() != 0) return outcome;
    outcome.kind = Kind::failed;
    outcome.type = reply.msg()["type"].integerValue();
    outcome.message = ChargeFormat::codeText(reply.msg()["message"]);
    return outcome;
}

}  // namespace WithdrawOutcome
