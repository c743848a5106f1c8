/*
 * Turns the server's answers for the P2P assets page, its holding lists and a holding's receipt
 * plan into the texts each row or header shows, and turns a failed load into its message. Every
 * shown value goes through shownOrMissing, which puts kMyP2pMissing in place of a nil or empty
 * value. Each cell builder fills a fresh MyP2pCellTexts, so any part it does not set stays at its
 * default.
 */
#include "Classes/account/MyP2pTexts.h"

#include "Classes/net/Reply.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/ui/Palette.h"

using platform::Color;
using platform::ValueRef;

namespace {

// Only the empty string is replaced; a text of spaces is shown as it is.
std::string shownOrMissing(const std::string& text) {
    return text.empty() ? kMyP2pMissing : text;
}

// A nil value gives the dash at once; any other value is read through stringValue, and an empty
// result gives the dash as well.
std::string shownOrMissing(ValueRef value) {
    if (value.isNil()) return kMyP2pMissing;
    return shownOrMissing(value.stringValue());
}

}  // namespace

MyP2pHeaderTexts myP2pHeaderTexts(ValueRef msg) {
    return {shownOrMissing(msg["principle"]), shownOrMissing(msg["interest"]),
            shownOrMissing(msg["incInterest"])};
}

MyP2pCellTexts receivableCellTexts(const MyP2pReceivable& holding) {
    MyP2pCellTexts texts;
    texts.leftOne = shownOrMissing(holding.titleDisName);
    texts.leftTwo = shownOrMissing(holding.claimSn);
    texts.leftThree = shownOrMissing(holding.expectedTimeF);
    texts.midOne = shownOrMissing(holding.formattedAmount);
    texts.midTwo = shownOrMissing(holding.formattedReceiveAmount);
    texts.showsButton = true;
    return texts;
}

// Unlike a receivable holding, a finished one shows its creation date on the third line and its
// summed interest where a receivable shows the amount to receive.
MyP2pCellTexts finishCellTexts(const MyP2pFinish& holding) {
    MyP2pCellTexts texts;
    texts.leftOne = shownOrMissing(holding.titleDisName);
    texts.leftTwo = shownOrMissing(holding.claimSn);
    texts.leftThree = shownOrMissing(holding.createTimeF);
    texts.midOne = shownOrMissing(holding.formattedAmount);
    texts.midTwo = shownOrMissing(holding.formattedSumInterest);
    texts.showsButton = true;
    return texts;
}

// An order has no single third line: its yield rate and its duration fill the two halves instead,
// and its status fills the right-hand part.
MyP2pCellTexts recordCellTexts(const MyP2pRecord& order) {
    MyP2pCellTexts texts;
    texts.leftOne = shownOrMissing(order.titleDisName);
    texts.leftTwo = shownOrMissing(order.claimSn);
    texts.leftThreeOne = shownOrMissing(order.yieldRateF);
    texts.leftThreeTwo = shownOrMissing(order.durationF);
    texts.midOne = shownOrMissing(order.formattedAmount);
    texts.midTwo = shownOrMissing(order.createTimeF);
    texts.right = shownOrMissing(order.statusCN);
    // The colour depends on an exact match with the server's status text; any other status keeps
    // the default colour.
    if (order.statusCN == "还款中") texts.rightColor = Palette::kP2pRepaying;
    if (order.statusCN == "已还清") texts.rightColor = Color::gray();
    return texts;
}

MyP2pCellTexts receiptPlanCellTexts(ValueRef period) {
    MyP2pCellTexts texts;
    // A periodNo of 3 gives "第3期"; with no periodNo the line reads "第—期".
    texts.leftOne = "第" + shownOrMissing(period["periodNo"]) + "期";
    texts.leftThree = "";
    texts.right = "";
    const ValueRef status = period["status"];
    // A status that is neither a number nor a string counts as 0 and falls to the default case,
    // where only the period line is set. A string status such as "2" is read through integerValue
    // like a number.
    switch (status.isNumber() || status.isString() ? status.integerValue() : 0) {
        case 1:
        case 3:
            texts.leftThree = "预收" + shownOrMissing(period["expireDateF"]);
            texts.midOne = shownOrMissing(period["amountF"]);
            texts.midTwo = "预收";
            texts.right = shownOrMissing(period["statusF"]);
            // Of the two expected statuses, only 1 gets the expected colour; 3 keeps the default.
            if (status.integerValue() == 1) texts.rightColor = Palette::kP2pExpected;
            break;
        case 2:
        case 4:
            // A received period's date line keeps the prefix "预收", before the date of receipt.
            texts.leftThree = "预收" + shownOrMissing(period["incomeDate"]);
            texts.midOne = shownOrMissing(period["amountReceivedF"]);
            texts.midTwo = "实收";
            texts.right = shownOrMissing(period["statusF"]);
            texts.rightColor = Color::gray();
            break;
        default:
            break;
    }
    return texts;
}

// Three kinds of failure give the busy text: no answer at all, a server error, or an answer that
// could not be read. Any other outcome, including an answer the server refused, gives the reply's
// refusal text.
std::string loadFailureText(const Reply& reply) {
    if (reply.failed()) {
        using Reason = RequestFailure::Reason;
        const Reason reason = reply.failure().reason;
        if (reply.failure().noAnswer() || reason == Reason::serverError || reason == Reason::unreadable)
            return std::string(kSystemBusy);
    }
    return reply.refusalText();
}

// A `success` that is present but null or false is still read through stringValue; only a missing
// key gives "no answer".
std::string myP2pEnding(const Reply& reply) {
    const ValueRef success = reply.envelope()["success"];
    return success.isMissing() ? "no answer" : success.stringValue();
}
