/*
 * Works out how a purchase amount splits between balance, bank card and coupon, as part texts and
 * shown/on flags for the purchase page. The toggles flip a switch; splitRules then sets the parts
 * and what shows, and confirmRules decides doneEnabled. updateViews runs confirmRules in its plain
 * mode, while payAll runs it after a card change, which also corrects the card part. Amounts are
 * parsed from texts as Decimal, and an unreadable text counts as zero.
 */
#include "Classes/purchase/BuySplit.h"

using platform::Decimal;

namespace {

constexpr const char* kYuanSuffix = "元";

}  // namespace

Decimal BuySplit::amount() const {
    // An unparsable amount reads as zero, so an empty field leaves every part at zero.
    return Decimal::parse(amountText).value_or(Decimal());
}

Decimal BuySplit::voucherPart() const {
    // Only a voucher with the coupon on lowers what is paid in money; a coupon that is not a
    // voucher does not.
    return couponOn && voucher ? couponAmount : Decimal();
}

Decimal BuySplit::toPay() const {
    return amount() - voucherPart();
}

Decimal BuySplit::partValue(const std::string& part) {
    // Cuts at "元" the same way as the labels: "50.00元" gives 50, and a label with no number gives
    // zero.
    return Decimal::parse(part.substr(0, part.find(kYuanSuffix))).value_or(Decimal());
}

std::string BuySplit::shown(const Decimal& value) {
    // The value gets two decimals plus "元", so 50 shows as "50.00元".
    return value.formatted(2) + kYuanSuffix;
}

void BuySplit::showCardTitle() {
    if (bankCardBound) {
        cardTitle = "银行卡支付";
        cardPartShown = true;
        cardNumFieldShown = false;
    } else {
        cardTitle = "银行卡号";
        cardPartShown = false;
        cardNumFieldShown = cardOn;
    }
}

void BuySplit::splitRules() {
    const Decimal A = amount();
    const Decimal B = balance;
    // 1. The balance against the amount, without the coupon.
    if (B < A) {
        cardOn = true;
        cardRowShown = balanceOn;
    } else {
        cardRowShown = false;
        balancePart = amountText + kYuanSuffix;
        if (B == A && balanceOn) {
            cardOn = false;
            cardPart.clear();
            cardNumFieldShown = false;
        } else if (B > A) {
            cardPart.clear();
            if (cardOn) cardPart = shown(A);
        }
    }
    // 2. The balance is off.
    if (!balanceOn) balancePart.clear();
    // 3. Both on: the balance first, the card the rest.
    if (cardOn && balanceOn) {
        if (B <= A) {
            balancePart = shown(B);
            cardPart = shown(A - B);
        } else {
            cardOn = false;
            balancePart = amountText + kYuanSuffix;
        }
    }
    // 4. Nothing in the balance.
    if (B.isZero()) {
        balanceOn = false;
        cardRowShown = false;
    }
    // 5. The card row's title.
    showCardTitle();
    // 6. The coupon: what is paid in money is the amount less a voucher.
    if (couponOn) {
        const Decimal P = toPay();
        if (P > B) {
            cardOn = true;
            balancePart = shown(B);
            cardPart = shown(P - B);
            cardRowShown = balanceOn;
        } else if (P == B) {
            cardRowShown = false;
            balancePart = shown(P);
            if (balanceOn) {
                cardOn = false;
                cardPart.clear();
                cardNumFieldShown = false;
            }
        } else {
            balancePart = shown(P);
            cardPart.clear();
            if (cardOn) {
                cardRowShown = false;
                cardPart = shown(P);
            } else {
                cardNumFieldShown = false;
            }
            // cardRowShown ends false in this branch whichever way cardOn is set.
            cardRowShown = false;
        }
        // With the balance off, the card part is the whole of P.
        if (!balanceOn) {
            balancePart.clear();
            cardPart = shown(P);
        }
        // A voucher that covers the whole amount leaves nothing to pay, so both the balance and
        // the card turn off.
        if (P.isZero()) {
            balanceOn = false;
            balancePart.clear();
            cardOn = false;
            if (!bankCardBound) cardNumFieldShown = false;
        }
        if (B.isZero()) {
            balanceOn = false;
            cardRowShown = false;
        }
    }
}

void BuySplit::confirmRules(bool afterCardChange) {
    const Decimal A = amount();
    const Decimal C = voucherPart();
    if (couponOn && voucher && !balanceOn && !cardOn) {
        // With the coupon alone, Done is enabled only when the voucher equals the amount exactly.
        doneEnabled = couponAmount == A;
    } else if (!couponOn && balanceOn && !cardOn) {
        doneEnabled = A <= balance;
        if (doneEnabled) cardPart.clear();
    } else if (!couponOn && !balanceOn && cardOn) {
        // With the card alone, the card part takes the bare amount text, without "元", and Done is
        // always enabled.
        cardPart = amountText;
        doneEnabled = true;
    } else if (couponOn && balanceOn && !cardOn) {
        cardNumFieldShown = false;
        doneEnabled = C + partValue(balancePart) == A;
    } else if (couponOn && !balanceOn && cardOn && afterCardChange) {
        if (partValue(cardPart) != toPay()) cardPart = shown(toPay());
        doneEnabled = true;
    } else if (couponOn && balanceOn && cardOn) {
        const Decimal paid = C + partValue(balancePart) + partValue(cardPart);
        if (afterCardChange) {
            // When the sum is off, the card part is recomputed as A - C - balance part; for
            // example, 100 - 20 - 50 gives "30.00元". With a bound card and a voucher it is always
            // recomputed.
            if (paid != A || (bankCardBound && voucher)) cardPart = shown(A - C - partValue(balancePart));
            doneEnabled = true;
        } else if (bankCardBound) {
            doneEnabled = paid == A;
        }
    }
}

void BuySplit::updateViews() {
    splitRules();
    confirmRules(false);
}

void BuySplit::payAll() {
    splitRules();
    confirmRules(true);
}

void BuySplit::updateViews_card() {
    showCardTitle();
    // doneEnabled is set true first; confirmRules may then overwrite it or leave it as it is.
    doneEnabled = true;
    payAll();
}

void BuySplit::yueAction() {
    balanceOn = !balanceOn;
    // With the coupon on and some balance, toggling the balance also turns the card off and sets
    // its part to "0" before the rules run again.
    if (couponOn && balance > Decimal()) {
        cardOn = false;
        cardPart = "0";
    }
    updateViews();
}

void BuySplit::cardAction() {
    cardOn = !cardOn;
    if (cardOn) return updateViews_card();
    // Turning the card off clears its part and hides the number field before the split is redone.
    cardPart.clear();
    cardNumFieldShown = false;
    payAll();
}
