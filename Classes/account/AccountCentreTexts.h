#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Foundation/Value.h"

// What the account centre shows of the account information (`msg` of "account/userInfo.htm"):
// a pure function.
struct AccountCentreTexts {
    // The nickname; none while the user has none (the row offers to set one).
    std::optional<std::string> nickName;
    std::string phone;
    std::string card;  // the bank's name followed by the card's message
    // The e-mail address; none when the answer gives none (the label keeps its text).
    std::optional<std::string> email;
    std::string loginPasswordTitle;
    std::string tradePasswordTitle;
    std::string certification;  // "已认证" or "未认证"
    bool certified = false;
    bool hasTradePassword = false;
    // A `bankMsg` of two characters or more: a card is bound.
    bool cardBound = false;

    bool operator==(const AccountCentreTexts&) const = default;
};
AccountCentreTexts accountCentreTexts(platform::ValueRef info);

// The rows of the password section: the trade-password recovery row only for a user who has a
// trade password.
int64_t passwordSectionRows(bool hasTradePassword);
