#include "Classes/account/MyP2pTexts.h"

#include "Classes/net/NetConnection.h"
#include "Classes/net/Reply.h"

using platform::Color;
using platform::ValueRef;

namespace {

std::string shown(const std::string& text) {
    return text.empty() ? kMyP2pMissing : text;
}

std::string shown(ValueRef value) {
    if (value.isNil()) return kMyP2pMissing;
    return shown(value.stringValue());
}

// 订单记录's "还款中", and a plan's expected period of status 1.
Color repayingColor() {
    return Color::rgba(0.4, 0.74, 0.35);
}
Color expectedColor() {
    return Color::rgba(0.99, 0.4, 0.41);
}

}  // namespace

MyP2pHeaderTexts myP2pHeaderTexts(ValueRef msg) {
    return {shown(msg["principle"]), shown(msg["interest"]), shown(msg["incInterest"])};
}

MyP2pCellTexts receivableCellTexts(const MyP2pReceivable& holding) {
    MyP2pCellTexts texts;
    texts.leftOne = shown(holding.titleDisName);
    texts.leftTwo = shown(holding.claimSn);
    texts.leftThree = shown(holding.expectedTimeF);
    texts.midOne = shown(holding.formattedAmount);
    texts.midTwo = shown(holding.formattedReceiveAmount);
    texts.showsButton = true;
    return texts;
}

MyP2pCellTexts finishCellTexts(const MyP2pFinish& holding) {
    MyP2pCellTexts texts;
    texts.leftOne = shown(holding.titleDisName);
    texts.leftTwo = shown(holding.claimSn);
    texts.leftThree = shown(holding.createTimeF);
    texts.midOne = shown(holding.formattedAmount);
    texts.midTwo = shown(holding.formattedSumInterest);
    texts.showsButton = true;
    return texts;
}

MyP2pCellTexts recordCellTexts(const MyP2pRecord& order) {
    MyP2pCellTexts texts;
    texts.leftOne = shown(order.titleDisName);
    texts.leftTwo = shown(order.claimSn);
    texts.leftThreeOne = shown(order.yieldRateF);
    texts.leftThreeTwo = shown(order.durationF);
    texts.midOne = shown(order.formattedAmount);
    texts.midTwo = shown(order.createTimeF);
    texts.right = shown(order.statusCN);
    if (order.statusCN == "还款中") texts.rightColor = repayingColor();
    if (order.statusCN == "已还清") texts.rightColor = Color::gray();
    return texts;
}

MyP2pCellTexts receiptPlanCellTexts(ValueRef period) {
    MyP2pCellTexts texts;
    texts.leftOne = "第" + shown(period["periodNo"]) + "期";
    texts.leftThree = "";
    texts.right = "";
    const ValueRef status = period["status"];
    switch (status.isNumber() || status.isString() ? status.integerValue() : 0) {
        case 1:
        case 3:
            texts.leftThree = "预收" + shown(period["expireDateF"]);
            texts.midOne = shown(period["amountF"]);
            texts.midTwo = "预收";
            texts.right = shown(period["statusF"]);
            if (status.integerValue() == 1) texts.rightColor = expectedColor();
            break;
        case 2:
        case 4:
            // A received period's date line keeps the prefix "预收", before the date of receipt.
            texts.leftThree = "预收" + shown(period["incomeDate"]);
            texts.midOne = shown(period["amountReceivedF"]);
            texts.midTwo = "实收";
            texts.right = shown(period["statusF"]);
            texts.rightColor = Color::gray();
            break;
        default:
            break;
    }
    return texts;
}

std::string myP2pFailureText(const Reply& reply) {
    if (reply.failed()) {
        using Reason = RequestFailure::Reason;
        const Reason reason = reply.failure().reason;
        if (reply.failure().noAnswer() || reason == Reason::serverError || reason == Reason::unreadable)
            return std::string(NetConnection::kSystemBusy);
    }
    return reply.refusalText();
}

std::string myP2pEnding(const Reply& reply) {
    const ValueRef success = reply.envelope()["success"];
    return success.isMissing() ? "no answer" : success.stringValue();
}
