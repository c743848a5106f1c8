#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/Value.h"

// The withdraw page's rules and texts, from what the user typed and what the server answered.
namespace ChargeFormat {

inline constexpr const char* kMinimumMessage = "最低提现金额为2元!";
inline constexpr const char* kMaximumMessage = "超出最大提现金额";
inline constexpr const char* kNotAnAmountMessage = "请输入正确的提现金额";
// The province / city row before a place is known.
inline constexpr const char* kNoPlace = "省 市";

// The one amount rule of the fee preview, the end of editing and the submit: a plain amount
// (digits, at most two decimals), at least 2 yuan and at most the withdrawable amount. An
// empty field is below the minimum; before the withdrawable amount is known nothing passes.
enum class AmountVerdict { ok, notAnAmount, belowMinimum, aboveMaximum, withdrawableUnknown };
AmountVerdict judgeAmount(std::string_view typed, const std::optional<platform::Decimal>& withdrawable);
// The toast of a verdict ("" for ok and for an unknown withdrawable amount).
std::string messageFor(AmountVerdict verdict);

// The fee label: the fee's own text and " 元" ("2.00 元").
std::string feeText(platform::ValueRef withDrawFee);
// The arrival label: the amount less the fee, exactly, with two decimals and "元" ("98.00元");
// empty when either is no amount.
std::string arrivalText(std::string_view amount, platform::ValueRef withDrawFee);
// The withdraw limits of a bank: "单笔限额：无限额，单日限额1000000元。" (-1: no limit).
std::string limitsText(platform::ValueRef limits);

// "尾号1234储蓄卡" (`cardType` 2) or "尾号1234银行卡".
std::string cardText(platform::ValueRef card);
// The three-digit bank code of a card's `bankCode` (its second to fourth characters), empty
// for a code of fewer than four characters.
std::string logoCode(std::string_view bankCode);
// A code or id of a card as text: a text as it is (blank: empty), a number in decimal.
std::string codeText(platform::ValueRef code);

// The branch names of a branch lookup's `msg`, a text holding JSON with `card_list`: every
// element's `brabank_name` in order; none when the text does not parse or holds no list.
std::vector<std::string> branchNames(platform::ValueRef msg);

}  // namespace ChargeFormat
