/*
 * Keeps the amount's balance and card parts in step with the page's two toggles. load fixes the
 * parts from the amount and balance, initialChoice sets the first toggles, each click method then
 * changes toggles and parts together, and pays checks the result before the pop-up may open.
 */
#include "Classes/wealth/JJBBuySplit.h"

using platform::Decimal;

JJBBuySplit JJBBuySplit::load(const Decimal& amount, const Decimal& balance) {
    JJBBuySplit split;
    split.A = amount;
    // A balance below zero pays nothing: no part of a split is negative.
    split.balance = std::max(balance, Decimal());
    // E.g. amount 100 and balance 30 give B 30 and C 70. A balance of −5 counts as 0, giving B 0
    // and C 100.
    split.B = split.balance >= amount ? amount : split.balance;
    split.C = amount - split.B;
    return split;
}

void JJBBuySplit::initialChoice() {
    // With no balance only the card toggle starts on; with enough balance only the balance toggle;
    // in between, both.
    if (balance.isZero() || balance.isNegative()) {
        yuesel = false;
        bansel = true;
    } else if (balance >= A) {
        yuesel = true;
        bansel = false;
    } else {
        yuesel = true;
        bansel = true;
    }
}

void JJBBuySplit::yueClick(bool cardKnown) {
    if (yuesel) {
        yuesel = false;
        B = Decimal();
        if (cardKnown) C = A;
        bansel = true;
    } else if (bansel) {
        yuesel = true;
        if (balance >= A) {
            B = A;
            if (cardKnown) {
                bansel = false;
                C = Decimal();
            }
        } else {
            B = balance;
            if (cardKnown) C = A - balance;
        }
    } else {
        yuesel = true;
        B = A;
    }
}

void JJBBuySplit::bankClick(bool cardKnown) {
    // While both toggles are on, a tap on the card row changes nothing.
    if (yuesel && bansel) return;
    if (bansel) {
        bansel = false;
        if (cardKnown) C = Decimal();
    } else if (yuesel) {
        yuesel = false;
        bansel = true;
        B = Decimal();
        if (cardKnown) C = A;
    } else {
        bansel = true;
        if (cardKnown) C = A;
    }
}

bool JJBBuySplit::pays(bool cardKnown) const {
    // E.g. A 100 and B 30 with no known card: the card part is 70 and the split pays. With a known
    // card, C itself must be 70.
    return A > Decimal() && (yuesel || bansel) && B + cardPart(cardKnown) == A;
}
