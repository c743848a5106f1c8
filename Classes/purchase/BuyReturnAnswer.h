#pragma once

#include <string>

#include "Platform/Foundation/Value.h"

// What the claim result page shows for an answer of "pay/return.htm".
struct BuyReturnAnswer {
    enum class Outcome {
        none,     // paid, but the answer does not say it succeeded: nothing more is shown
        waiting,  // `orderStatus` 0
        paid,     // `orderStatus` 1 and `success` 1
        failed,   // any other `orderStatus`
        error,    // no order state at all: `errorText` in an error toast
    };

    Outcome outcome = Outcome::error;
    // Paid only: the first investment's red packet (`isFirstBidRedCashPacket` the text "true"),
    // else a red packet to share (`redAmountCN` of 1 or more), never both.
    bool firstBidPacket = false;
    bool sharePacket = false;
    std::string redAmountCN;  // as it came
    std::string code;
    std::string errorText;

    // The order state is read only from a `msg` dictionary that holds `orderStatus`; a text or
    // null `msg` is an error with that text, else "系统忙，请稍后再试".
    static BuyReturnAnswer read(platform::ValueRef envelope);
};
