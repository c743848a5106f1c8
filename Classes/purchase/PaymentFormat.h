#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/AttributedString.h"

// The texts the order-confirm page shows, from the amounts and answers it has: pure functions,
// beside the page (PaymentControllerViewController).
namespace paymentformat {

// The product lines whose rules differ, by the claim's `titleName`.
enum class ProductLine {
    newcomer,   // "zhaocaijing": a fixed bid of 2000 paid with the newcomer coupon and 1.00 yuan
    noCoupons,  // "wangcaijing", "jucaijing"
    ordinary,   // any other value, and the wealth tool
};
ProductLine productLineOf(std::string_view titleName);

// An amount for display: "0.00" for nothing or zero, else grouped by thousands with two
// decimals and no zero before the point ("1,000.00", ".50", "-5.00").
std::string positiveFormat(const std::optional<platform::Decimal>& amount);
// The same for an amount text as the user typed it; a text that is no amount counts as zero.
std::string positiveFormat(std::string_view amountText);

// The number at the start of a text ("5元" is 5, "12.5" is 12.5); nothing when it does not
// start with one.
std::optional<platform::Decimal> leadingAmount(std::string_view text);

// Whether a red packet of `packet` yuan may be deducted from an order of `amount` (as typed),
// leaving an amount to pay above zero: a packet that cannot be read, is below zero or is not
// below the order's amount is not taken.
bool packetFits(const std::optional<platform::Decimal>& packet, std::string_view amount);

// "预计收益：…" from the `msg` of the expected-earnings answer: the interest alone, or with the
// reward and its rate; nothing when the answer has no interest (the line is hidden then).
std::optional<std::string> expectedEarningsText(platform::ValueRef msg);

// The coupon row's text for an interest ticket of `rate` percent: "附加年化2.0%收益", the rate
// with its "%" large and red between smaller dark-grey words.
platform::AttributedString interestTicketText(const platform::Decimal& rate);

// "加息收益：12.50元(+2%)": the ticket's extra earnings and its rate as sent.
std::string interestEarningsText(platform::ValueRef incInterset, const std::string& rateText);

// The pay button's title: "实付1.00元" on the newcomer line, else "实付:995.00元".
std::string payTitle(ProductLine line, const platform::Decimal& factPay);

// The card's payment limits for the pay sheet: "单笔限额：5000元，单日无限额" when the day has no
// limit (-1), else "单笔限额：5000元，单日限额:50000元".
std::string payLimitText(platform::ValueRef paySingle, platform::ValueRef payOneDay);

// A value as a format's %@ prints it, or the empty text when the answer did not give it.
std::string shown(platform::ValueRef value);

}  // namespace paymentformat
