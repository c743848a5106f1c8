// What a user types into an amount field, against a figure from the server. The input's first
// line is the amount field's text, its second a text typed into it, its third the server's
// figure (a minimum, a step, a balance, a red packet). Through the typing filter, the amount
// checks of each money action and the splits between balance and card: nothing throws or
// crashes, every split adds up to the amount paid with no part below zero, and no amount to
// pay goes below zero.
#include <cstdlib>
#include <string>

#include "Classes/claim/ProductDetailFormat.h"
#include "Classes/fund/FundAmountCheck.h"
#include "Classes/fund/FundSplit.h"
#include "Classes/funding/ChargeFormat.h"
#include "Classes/purchase/PaySplit.h"
#include "Classes/purchase/PaymentFormat.h"
#include "Classes/wealth/JJBBuySplit.h"
#include "Classes/wealth/JJBFormat.h"
#include "Platform/UIKit/Utf16.h"
#include "fuzz/support/FuzzSupport.h"

using platform::Decimal;
using platform::Value;
using platform::ValueRef;

namespace {

void expect(bool holds) {
    if (!holds) std::abort();
}

void checkSplits(const Decimal& amount, const Decimal& balance) {
    FundSplit fund = FundSplit::initial(amount, balance);
    for (int tap = 0; tap < 3; ++tap) {
        expect(fund.balancePart() + fund.cardPart() == amount);
        expect(!fund.balancePart().isNegative() && !fund.cardPart().isNegative());
        tap % 2 ? fund.toggleCard() : fund.toggleBalance();
    }
    JJBBuySplit jjb = JJBBuySplit::load(amount, balance);
    jjb.initialChoice();
    for (int tap = 0; tap < 3; ++tap) {
        if (jjb.pays(true)) {
            expect(jjb.B + jjb.cardPart(true) == amount);
            expect(!jjb.B.isNegative() && !jjb.cardPart(true).isNegative());
        }
        tap % 2 ? jjb.bankClick(true) : jjb.yueClick(true);
    }
    PaySplit pay = PaySplit::initial(balance, amount);
    for (int tap = 0; tap < 3; ++tap) {
        if (pay.balanceSelected || pay.cardSelected) expect(pay.balancePay + pay.cardPay == amount);
        expect(!pay.balancePay.isNegative() && !pay.cardPay.isNegative());
        pay.accountText();
        pay.cardText();
        pay = tap % 2 ? pay.switchCard() : pay.switchBalance();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto input = fuzzsupport::pieces(fuzzsupport::bytesOf(data, size), 3);
    const std::string typed(input[0]), replacement(input[1]);
    const Value figureText = std::string(input[2]);

    // The transfer-out field's filter, at the start and at the end of the text.
    const size_t length = platform::utf16Length(typed);
    jjbOutAmountRefusal(typed, {0, 0}, replacement);
    jjbOutAmountRefusal(typed, {length, 0}, replacement);
    jjbOutAmountRefusal(typed, {0, length}, replacement);

    paymentformat::positiveFormat(std::string_view(typed));
    paymentformat::leadingAmount(typed);
    detailformat::decimalOfDisplayText(typed);
    const auto figure = Decimal::fromValue(ValueRef(figureText));
    ChargeFormat::judgeAmount(typed, figure);
    ChargeFormat::arrivalText(typed, ValueRef(figureText));
    checkFundAmount(typed, ValueRef(Value{{"minBidAmount", figureText}, {"stepAmount", figureText}}));
    checkFundAmount(typed, ValueRef(Value{{"bidResidueValue", figureText}}));
    jjbOutPasses(typed, jjbAvailable(ValueRef(figureText)), "123456");

    const auto amount = Decimal::parseUserAmount(typed);
    if (!amount) return 0;
    // What is checked is what is sent: the amount prints back as the same value.
    expect(Decimal::parseUserAmount(amount->formatted(2)) == amount);
    const Value product{{"minBidAmount", figureText}, {"stepAmount", figureText}};
    checkTransferInRule(*amount, ValueRef(product));
    detailformat::isWholeSteps(*amount, figure.value_or(Decimal()), figure);
    // A red packet is taken only when something is left to pay.
    if (paymentformat::packetFits(figure, typed)) expect(*amount - *figure > Decimal());
    if (figure) checkSplits(*amount, *figure);
    return 0;
}
