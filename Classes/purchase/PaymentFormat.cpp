/*
 * Pure text builders for the order-confirm page, turning Decimal amounts and server ValueRef
 * fields into display strings, plus the choice of ProductLine from a claim's titleName. Values
 * read through shown become empty text when absent, so a missing field leaves a gap rather than
 * failing.
 */
#include "Classes/purchase/PaymentFormat.h"

#include <cctype>

#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Utf16.h"

using platform::AttributedString;
using platform::Decimal;
using platform::ValueRef;

namespace paymentformat {

ProductLine productLineOf(std::string_view titleName) {
    // Matches are exact and case-sensitive; every other name is ordinary.
    if (titleName == "zhaocaijing") return ProductLine::newcomer;
    if (titleName == "wangcaijing" || titleName == "jucaijing") return ProductLine::noCoupons;
    return ProductLine::ordinary;
}

std::string positiveFormat(const std::optional<Decimal>& amount) {
    if (!amount || amount->isZero()) return "0.00";
    std::string text = amount->formattedWithGrouping(2);
    // The pattern ",###.00" has no digit before the point for amounts below one.
    const size_t digits = text.front() == '-' ? 1 : 0;
    if (text.compare(digits, 2, "0.") == 0) text.erase(digits, 1);
    return text;
}

std::string positiveFormat(std::string_view amountText) {
    return positiveFormat(Decimal::parse(amountText));
}

std::optional<Decimal> leadingAmount(std::string_view text) {
    size_t end = 0;
    bool point = false;
    // Accepts digits and at most one point: "12.5.3元" stops at the second point and parses "12.5".
    while (end < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[end])) || (text[end] == '.' && !point))) {
        point = point || text[end] == '.';
        ++end;
    }
    return Decimal::parse(text.substr(0, end));
}

bool packetFits(const std::optional<Decimal>& packet, std::string_view amount) {
    const auto order = Decimal::parse(amount);
    // The test is strictly below: a packet of 1000 on an order of "1000" fails, while 999.99 fits;
    // an order text that does not parse also fails.
    return packet && order && !packet->isNegative() && *packet < *order;
}

std::string shown(ValueRef value) {
    return value.isNil() ? std::string() : value.stringValue();
}

std::optional<std::string> expectedEarningsText(ValueRef msg) {
    const ValueRef interest = msg["formattedRawInterest"];
    if (interest.isNil()) return std::nullopt;
    const ValueRef reward = msg["formattedCashBonus"];
    // With a bonus, its rate goes through shown as well, so a missing rate prints "(+%)".
    if (reward.isNil()) return "预计收益：" + shown(interest) + " 元";
    return "预计收益：" + shown(interest) + " 元" + ",奖励收益：" + shown(reward) + " 元" + " (+" +
           shown(msg["formattedBonusRate"]) + "%)";
}

AttributedString interestTicketText(const Decimal& rate) {
    const std::string rateText = rate.formatted(1) + "%";
    AttributedString text("附加年化" + rateText + "收益");
    const platform::Color grey = platform::Color::darkGray();
    // Ranges count UTF-16 units: four leading characters, the rate with its "%", then two trailing
    // ones. For a rate of 2, "2.0%" gives {0,4}, {4,4} and {8,2}.
    const size_t rateLength = platform::utf16Length(rateText);
    text.addAttributes({0, 4},
                       {.font = platform::Font::named("Arial-BoldItalicMT", 14), .foregroundColor = grey});
    text.addAttributes({4, rateLength}, {.font = platform::Font::named("HelveticaNeue-Bold", 25),
                                         .foregroundColor = platform::Color::rgba(1, 0, 0)});
    text.addAttributes({4 + rateLength, 2},
                       {.font = platform::Font::named("Courier-BoldOblique", 14), .foregroundColor = grey});
    return text;
}

std::string interestEarningsText(ValueRef incInterset, const std::string& rateText) {
    return "加息收益：" + shown(incInterset) + "元(+" + rateText + "%)";
}

std::string payTitle(ProductLine line, const Decimal& factPay) {
    if (line == ProductLine::newcomer) return "实付1.00元";
    return "实付:" + positiveFormat(factPay) + "元";
}

std::string payLimitText(ValueRef paySingle, ValueRef payOneDay) {
    // Only a daily limit that reads as -1 is printed as unlimited.
    if (payOneDay.integerValue() == -1) return "单笔限额：" + shown(paySingle) + "元，单日无限额";
    return "单笔限额：" + shown(paySingle) + "元，单日限额:" + shown(payOneDay) + "元";
}

}  // namespace paymentformat
