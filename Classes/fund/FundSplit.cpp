/*
 * Keeps the purchase split's two selection flags consistent; every change ends in settleCard,
 * which recomputes the card flag from the balance flag. For example, with A 100 and B 30 both are
 * selected, paying 30 and 70.
 */
#include "Classes/fund/FundSplit.h"

#include <algorithm>

using platform::Decimal;

FundSplit FundSplit::initial(const Decimal& amount, const Decimal& balance) {
    FundSplit split;
    split.amount = amount;
    split.balance = std::max(balance, Decimal());
    split.balanceSelected = split.balance >= amount || !split.balance.isZero();
    split.settleCard();
    return split;
}

void FundSplit::toggleBalance() {
    balanceSelected = !balanceSelected;
    settleCard();
}

void FundSplit::toggleCard() {
    if (cardSelected) return;
    balanceSelected = false;
    settleCard();
}

Decimal FundSplit::balancePart() const {
    return balanceSelected ? std::min(balance, amount) : Decimal();
}

Decimal FundSplit::cardPart() const {
    return amount - balancePart();
}

void FundSplit::settleCard() {
    cardSelected = !balanceSelected || balance < amount;
}
