/*
 * Turns the server's answers and the user's typing into the wealth tool's texts and decisions,
 * each function taking a ValueRef or text and returning a value. The transfer-in functions format
 * the product figures and judge an amount against the product's minimum and step in Decimal
 * arithmetic. The transfer-out functions filter the typed amount and check the amount and the
 * password. The result functions pick a result kind from `status` and build a three-step timeline.
 * All of them read text fields through jjbText, so an absent field shows blank.
 */
#include "Classes/wealth/JJBFormat.h"

#include <algorithm>

#include "Platform/UIKit/Utf16.h"

using platform::Decimal;
using platform::ValueRef;

// A nil value reads as empty text; any other value reads as its stringValue.
std::string jjbText(ValueRef value) {
    return value.isNil() ? std::string() : value.stringValue();
}

// Each figure is jjbText with a fixed prefix or suffix, so an absent field still shows its unit: a
// yieldRate of 4.5 gives "4.5％", and no yieldRate gives "％".
JJBInFigures jjbInFigures(ValueRef product) {
    return JJBInFigures{jjbText(product["yieldRate"]) + "％", jjbText(product["orderCountCN"]) + "人",
                        jjbText(product["totalAmountCN"]) + "元",
                        "起购金额" + jjbText(product["minBidAmountCN"]) + "元",
                        "递增金额" + jjbText(product["stepAmountCN"]) + "元"};
}

std::string jjbIncomeLine(ValueRef interest, const std::string& calcDate) {
    return "每日收益" + jjbText(interest) + "元，" + calcDate + "开始计算收益（每日计息）";
}

// Example: with minimum 100 and step 10, 130 passes (30 is three steps), 125 is offStep and 90 is
// belowMinimum.
JJBInRule checkTransferInRule(const Decimal& amount, ValueRef product) {
    // The server sends both as numbers; read from their decimal text, never as binary reals.
    const auto minimum = Decimal::fromValue(product["minBidAmount"]);
    const auto step = Decimal::fromValue(product["stepAmount"]);
    // A step of 0 or below would make the multiple test meaningless, and an absent or unreadable
    // field gives nothing to judge by, so both give noProduct.
    if (!minimum || !step || step->isNegative() || step->isZero()) return JJBInRule::noProduct;
    if (amount < *minimum) return JJBInRule::belowMinimum;
    if (!(amount - *minimum).isWholeMultipleOf(*step)) return JJBInRule::offStep;
    return JJBInRule::passes;
}

// noProduct gets no text here; its caller shows its own message.
std::string jjbInRuleText(JJBInRule rule) {
    switch (rule) {
        case JJBInRule::belowMinimum:
            return "金额应不小于起投金额!";
        case JJBInRule::offStep:
            return "金额应为递增金额的倍数!";
        case JJBInRule::passes:
        case JJBInRule::noProduct:
            break;
    }
    return {};
}

std::optional<std::string> jjbOutAmountRefusal(const std::string& before, platform::TextRange range,
                                               const std::string& replacement) {
    // An empty replacement is a deletion and is always taken, even when the text left would start
    // with a point.
    if (replacement.empty()) return std::nullopt;
    const bool onlyDigitsAndPoints =
        std::ranges::all_of(replacement, [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    if (!onlyDigitsAndPoints) return "您输入的格式不正确";
    // The range counts UTF-16 units. A range that does not fit `before` gives no result and is
    // refused as a bad format.
    const auto after = platform::replaceUtf16Range(before, range, replacement);
    if (!after) return "您输入的格式不正确";
    // The text around the change may hold anything (a paste, a program's text): the whole
    // result is judged.
    if (!std::ranges::all_of(*after, [](char c) { return (c >= '0' && c <= '9') || c == '.'; }))
        return "您输入的格式不正确";
    if (after->front() == '.') return "第一个数字不能为小数点";
    const auto point = after->find('.');
    if (point == std::string::npos) return std::nullopt;
    if (after->find('.', point + 1) != std::string::npos) return "您已经输入过小数点了";
    // Example: in "12.345" the point is at 2, and 6 - 2 - 1 = 3 decimals, so it is refused;
    // "12.34" leaves 2 and is taken.
    if (after->size() - point - 1 > 2) return "您最多输入两位小数";
    return std::nullopt;
}

std::optional<Decimal> jjbAvailable(ValueRef amountCanOut) {
    const auto available = Decimal::fromValue(amountCanOut);
    // Zero or below counts as nothing available, and jjbOutPasses then compares against 0 and
    // refuses every amount.
    if (!available || available->isNegative() || available->isZero()) return std::nullopt;
    return available;
}

bool jjbOutPasses(const std::string& amountText, const std::optional<Decimal>& available,
                  const std::string& password) {
    const auto amount = Decimal::parseUserAmount(amountText);
    // Example: with 50.00 available, 50 passes and 50.01 fails; an amount of 0 always fails.
    if (!amount || amount->isZero() || *amount > available.value_or(Decimal())) return false;
    // The length is counted in UTF-16 units, not bytes, so six Chinese characters count as 6.
    const size_t length = platform::utf16Length(password);
    return length >= 6 && length <= 18;
}

JJBResultKind jjbInResultKind(ValueRef msg) {
    // Only 1 is success and only 0 is pending; any other status is an error.
    switch (msg["status"].integerValue()) {
        case 1:
            return JJBResultKind::inSuccess;
        case 0:
            return JJBResultKind::inPending;
        default:
            return JJBResultKind::inError;
    }
}

JJBResultKind jjbOutResultKind(ValueRef msg) {
    const int64_t status = msg["status"].integerValue();
    // Both 0 and 1 count as success; jjbOutSuccessView tells them apart (1 is done, 0 is an
    // application that was submitted).
    return status == 0 || status == 1 ? JJBResultKind::outSuccess : JJBResultKind::outError;
}

JJBResultView jjbInSuccessView(ValueRef msg) {
    // With incomeStatus 0, steps two and three stay grey. Any other value greens step two and its
    // connector, and only 2 also greens step three.
    const int64_t income = msg["incomeStatus"].integerValue();
    JJBResultView view{
        "duigou", "转入成功", "成功转入" + jjbText(msg["orderAmountCN"]) + "元至鲸鲸宝账户", {}};
    view.steps[0] = JJBResultStep{"chuli", "转入", jjbText(msg["payTimeCN"]), true, true};
    view.steps[1] = JJBResultStep{income != 0 ? "02shouyijisuan" : "shouyijisuan", "开始计算收益",
                                  jjbText(msg["incomeTimeCN"]), income != 0, income != 0};
    view.steps[2] = JJBResultStep{income == 2 ? "chenggong" : "chenggongGrey", "收益到账",
                                  jjbText(msg["receiveTimeCN"]), income == 2, false};
    return view;
}

JJBResultView jjbOutSuccessView(ValueRef msg) {
    // `done` picks the first line, the third icon and the third time: receivedTimeCN when done,
    // otherwise expectedTimeCN.
    const bool done = msg["status"].integerValue() == 1;
    JJBResultView view{"duigou",
                       done ? "转出成功" : "转出申请提交成功",
                       "本次转出金额" + jjbText(msg["outAmount"]) + "元",
                       {}};
    view.steps[0] = JJBResultStep{"chuli", "申请转出", jjbText(msg["createTimeCN"]), true, true};
    view.steps[1] = JJBResultStep{"02shouyijisuan", "停止计算收益", jjbText(msg["stopTimeCN"]), true, true};
    view.steps[2] = JJBResultStep{done ? "chenggong" : "chenggongGrey", "转出金额到账户可用余额",
                                  jjbText(done ? msg["receivedTimeCN"] : msg["expectedTimeCN"]), done, false};
    return view;
}

bool jjbShowsFirstRedPacket(ValueRef msg) {
    return msg["isFirstBidRedCashPacket"].stringValue() == "true";
}
