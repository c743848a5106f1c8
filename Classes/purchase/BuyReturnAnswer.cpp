/*
 * Reads the order-state answer's envelope into one outcome and, for a paid order, works out which
 * red packet to offer.
 */
#include "Classes/purchase/BuyReturnAnswer.h"

#include "Classes/common/Tools.h"
#include "Classes/net/SystemBusy.h"

using platform::ValueRef;

BuyReturnAnswer BuyReturnAnswer::read(ValueRef envelope) {
    BuyReturnAnswer answer;
    const ValueRef msg = envelope["msg"];
    // Without a dictionary that holds orderStatus, the outcome stays error. A msg accepted by
    // Tools::isTrueString becomes the toast text; any other msg gets the system-busy text.
    if (!msg.isDictionary() || msg["orderStatus"].isNil()) {
        answer.errorText = Tools::isTrueString(msg) ? msg.text() : kSystemBusy;
        return answer;
    }
    switch (msg["orderStatus"].integerValue()) {
        case 0:
            answer.outcome = Outcome::waiting;
            return answer;
        case 1:
            break;
        default:
            answer.outcome = Outcome::failed;
            return answer;
    }
    // orderStatus 1 is not enough on its own: success, which sits beside msg, must also be 1, or
    // the outcome is none.
    if (envelope["success"].integerValue() != 1) {
        answer.outcome = Outcome::none;
        return answer;
    }
    answer.outcome = Outcome::paid;
    // A JSON true reads "1" here, not "true": only the server's text counts.
    if (msg["isFirstBidRedCashPacket"].stringValue() == "true") {
        answer.firstBidPacket = true;
    } else if (msg["redAmountCN"].integerValue() >= 1) {
        answer.sharePacket = true;
        if (!msg["redAmountCN"].isNil()) answer.redAmountCN = msg["redAmountCN"].stringValue();
        if (!msg["code"].isNil()) answer.code = msg["code"].stringValue();
    }
    return answer;
}
