/*
 * Turns the withdraw page's typed amount and server answers into a verdict and label texts.
 * judgeAmount's checks run in a fixed order and messageFor maps its verdict to a toast. The other
 * functions each format one server value, giving empty text where a value is missing or malformed.
 */
#include "Classes/funding/ChargeFormat.h"

using platform::Decimal;
using platform::ValueRef;

namespace ChargeFormat {

namespace {

const Decimal kMinimum(2);

std::string limitPart(ValueRef limit, const char* unlimited, const char* prefix) {
    // -1 marks no limit; any other value shows as its text, so 500 gives "单笔限额500元".
    if (limit.integerValue() == -1) return unlimited;
    return std::string(prefix) + limit.stringValue() + "元";
}

}  // namespace

AmountVerdict judgeAmount(std::string_view typed, const std::optional<Decimal>& withdrawable) {
    // An empty field counts as below the minimum, not as no amount, so the minimum's message is
    // the one shown.
    if (typed.empty()) return AmountVerdict::belowMinimum;
    const auto amount = Decimal::parseUserAmount(typed);
    if (!amount) return AmountVerdict::notAnAmount;
    // The minimum is checked before the withdrawable amount, so "1" is below the minimum even
    // while that amount is unknown.
    if (*amount < kMinimum) return AmountVerdict::belowMinimum;
    if (!withdrawable) return AmountVerdict::withdrawableUnknown;
    if (*amount > *withdrawable) return AmountVerdict::aboveMaximum;
    return AmountVerdict::ok;
}

std::string messageFor(AmountVerdict verdict) {
    switch (verdict) {
        case AmountVerdict::notAnAmount:
            return kNotAnAmountMessage;
        case AmountVerdict::belowMinimum:
            return kMinimumMessage;
        case AmountVerdict::aboveMaximum:
            return kMaximumMessage;
        case AmountVerdict::ok:
        case AmountVerdict::withdrawableUnknown:
            break;
    }
    return {};
}

std::string feeText(ValueRef withDrawFee) {
    return withDrawFee.stringValue() + " 元";
}

std::string arrivalText(std::string_view amount, ValueRef withDrawFee) {
    const auto typed = Decimal::parseUserAmount(amount);
    const auto fee = Decimal::fromValue(withDrawFee);
    // With amount "100" and a fee of 2.00 this gives "98.00元"; if either does not parse, the label
    // is left empty.
    if (!typed || !fee) return {};
    return (*typed - *fee).formatted(2) + "元";
}

std::string limitsText(ValueRef limits) {
    return limitPart(limits["withdrawSingle"], "单笔限额：无限额", "单笔限额") + "，" +
           limitPart(limits["withdrawOneDay"], "单日限额：无限额", "单日限额") + "。";
}

std::string cardText(ValueRef card) {
    const std::string number = card["cardNo"].stringValue();
    // Card numbers are digits; a shorter text shows whole.
    const std::string tail = number.size() > 4 ? number.substr(number.size() - 4) : number;
    return "尾号" + tail + (card["cardType"].integerValue() == 2 ? "储蓄卡" : "银行卡");
}

std::string logoCode(std::string_view bankCode) {
    // For "A1234" this takes "123", the three characters after the first.
    if (bankCode.size() < 4) return {};
    return std::string(bankCode.substr(1, 3));
}

std::string codeText(ValueRef code) {
    // A number shows in decimal; a text only when isTrueString accepts it; anything else gives
    // empty text.
    if (code.isNumber()) return code.stringValue();
    return platform::isTrueString(code) ? code.text() : std::string();
}

std::vector<std::string> branchNames(ValueRef msg) {
    std::vector<std::string> names;
    const auto parsed = platform::parseJsonContainer(msg.text());
    if (!parsed) return names;
    const ValueRef list = ValueRef(*parsed)["card_list"];
    // The isArray test stops the loop at once when card_list is not an array; elements whose
    // brabank_name is not a string are skipped.
    for (size_t index = 0; index < list.size() && list.isArray(); ++index) {
        const ValueRef name = list[index]["brabank_name"];
        if (name.isString()) names.push_back(name.text());
    }
    return names;
}

}  // namespace ChargeFormat
