/*
 * Turns a ClaimDetail and server answers into the claim page's texts and exact-decimal checks: the
 * rate, liquidity and status texts, the step rule, the ordered purchase refusals and the
 * expected-income line. Amounts are parsed into Decimal, so comparisons are exact. The refusal
 * checks return the first message that applies.
 */
#include "Classes/claim/ProductDetailFormat.h"

#include "Platform/UIKit/Utf16.h"

using platform::Decimal;

namespace detailformat {

std::string rateText(const JsonNumber& yieldRate) {
    const std::string given = yieldRate.decimalText();
    if (given.empty()) return "";
    // Length is counted in UTF-16 units: "8.5" has three and is kept as given, while "10.456" has
    // six and is formatted with two decimals as "10.46%". A long text that does not parse gives
    // blank.
    if (platform::utf16Length(given) < 4) return given + "%";
    const std::optional<Decimal> rate = Decimal::parse(given);
    return rate ? rate->formatted(2) + "%" : "";
}

std::string liquidityText(const ClaimDetail& detail) {
    std::string text = "投标后";
    if (detail.isRepurchasable.integerValue() != 0) {
        // Any unit at all counts as days; only a claim without one is counted in months.
        text += detail.reperchaseFreq.decimalText() + (detail.repurchaseFreqUnit.isEmpty() ? "个月" : "日") +
                "可赎回";
    }
    // The transfer unit counts as days only when it reads as a nonzero integer. A missing or zero
    // unit means months, which is not how the redemption unit is read.
    if (platform::ValueRef(platform::Value(detail.isTransferable)).boolValue()) {
        text += detail.transferFreq.decimalText() +
                (detail.transferFreqUnit.integerValue() != 0 ? "日" : "个月") + "可转让";
    }
    return text;
}

const char* statusTitle(int64_t claimStatus) {
    switch (claimStatus) {
        case 1:
            return "还款进行中";
        case 2:
            return "还款已结束";
        case 3:
            return "已满额";
        case 4:
            return "已流标";
        default:
            return nullptr;
    }
}

std::optional<Decimal> decimalOf(const JsonNumber& number) {
    return Decimal::parse(number.decimalText());
}

std::optional<Decimal> decimalOfDisplayText(const std::string& text) {
    // Only commas are stripped, so "1,200.50" becomes "1200.50". Any other stray character is left
    // for Decimal::parse to reject.
    std::string plain;
    for (const char c : text) {
        if (c != ',') plain += c;
    }
    return Decimal::parse(plain);
}

bool isWholeSteps(const Decimal& amount, const Decimal& minimum, const std::optional<Decimal>& step) {
    // A missing step fails every amount. With minimum 1000 and step 100, the amount 1500 leaves
    // 500, which is five steps and passes; 1550 leaves 550 and fails.
    return step && (amount - minimum).isWholeMultipleOf(*step);
}

bool passesStepRule(const ClaimDetail& detail, const std::string& typed) {
    // An unparsable text and a missing minimum are both judged as 0 rather than refused here.
    const Decimal amount = Decimal::parseUserAmount(typed).value_or(Decimal());
    const Decimal minimum = decimalOf(detail.minBidAmount).value_or(Decimal());
    return isWholeSteps(amount, minimum, decimalOf(detail.stepAmount));
}

std::optional<std::string> purchaseRefusal(const ClaimDetail& detail, const std::string& typed, bool allIn) {
    const int64_t canBid = detail.canBid.integerValue();
    if (canBid == 2) return "此活动标每位新用户仅限购1次，很遗憾，您的体验机会已经用完了!";
    if (canBid == 3) return "此活动标仅限于新用户体验，您已经是资深投资用户，请选择非新手专区的产品进行投资!";
    // The amount is checked exactly as typed. A text that is no plain amount is said to be one,
    // not taken for nothing.
    const std::optional<Decimal> amount = Decimal::parseUserAmount(typed);
    if (!typed.empty() && !amount) return kNotAnAmountMessage;
    const Decimal minimum = decimalOf(detail.minBidAmount).value_or(Decimal());
    // An empty field has no amount and is refused here, and so is zero, even when the minimum is
    // 0.
    if (!amount || amount->isZero() || *amount < minimum)
        return "未达到起投量," + detail.minBidAmount.decimalText() + "元起投";
    // A missing remaining amount counts as 0, so every amount that reaches this check is then
    // refused.
    if (*amount > decimalOf(detail.residueValue).value_or(Decimal())) return "不能超过剩余金额！";
    if (detail.titleName == kCappedLine && *amount > Decimal(5000)) return "对不起,限购 5000 元！";
    // All-in's remainder excepted, an amount off the steps is not bought, however its editing ended.
    if (!allIn && !passesStepRule(detail, typed)) return kStepMessage;
    return std::nullopt;
}

ExpectedIncome expectedIncome(platform::ValueRef msg) {
    ExpectedIncome shown;
    const platform::ValueRef bonus = msg["formattedCashBonus"];
    const platform::ValueRef interest = msg["formattedRawInterest"];
    const platform::ValueRef rate = msg["formattedBonusRate"];
    // The server's rate string is wrapped, so "1.0" becomes "+1.0%".
    shown.bonusRate = rate.isNil() ? "" : "+" + rate.stringValue() + "%";
    const std::optional<Decimal> bonusAmount = decimalOfDisplayText(bonus.isNil() ? "" : bonus.stringValue());
    // A bonus of "0.50" is under one yuan and adds nothing to the line, while "3.00" does.
    shown.hasBonus = bonusAmount && *bonusAmount >= Decimal(1);
    // Without interest there is no line, but bonusRate and hasBonus stay filled.
    if (interest.isNil()) return shown;
    std::string line = "预计收益：" + interest.stringValue() + " 元";
    if (shown.hasBonus) line += ",奖励收益：" + bonus.stringValue() + " 元" + " (" + shown.bonusRate + ")";
    shown.line = line;
    return shown;
}

}  // namespace detailformat
