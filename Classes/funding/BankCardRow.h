#pragma once

#include <string>

#include "Platform/Foundation/Value.h"

// A user's bank card (one `BankCardRecord` of "bank/getBankMessage.htm") as the recharge page
// and the card row show it.
struct BankCardRow {
    std::string bankName;
    // "尾号" + the last four characters of `cardNo` + "储蓄卡" (`cardType` 2) or "银行卡".
    std::string tail;
    // The logo by the code in characters 2 to 4 of `bankCode` (Tools::getImageName); empty
    // for a code outside the table.
    std::string logo;

    bool operator==(const BankCardRow&) const = default;
};

// The row of a card; every text empty for no card (null or missing).
BankCardRow bankCardRow(platform::ValueRef card);

// "储蓄卡" for `cardType` 2, else "银行卡".
std::string cardKind(platform::ValueRef card);
// The last four characters of `cardNo` (all of a shorter one).
std::string cardTail(platform::ValueRef card);
