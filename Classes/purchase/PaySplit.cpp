#include "Classes/purchase/PaySplit.h"

using platform::Decimal;

namespace {

// The balance pays `fromBalance`, the card the rest of P.
PaySplit withBalancePart(PaySplit split, const Decimal& fromBalance) {
    split.balancePay = fromBalance;
    split.cardPay = split.payMoney - fromBalance;
    return split;
}

}  // namespace

std::string payPartText(const Decimal& amount) {
    return "支付：" + amount.formatted(2) + "元";
}

PaySplit PaySplit::initial(const Decimal& balance, const Decimal& payMoney) {
    PaySplit split;
    split.balance = balance;
    split.payMoney = payMoney;
    if (balance <= Decimal()) {
        split.balanceLocked = true;
        split.cardSelected = true;
        split.cardLocked = true;
        return withBalancePart(split, Decimal());
    }
    split.balanceSelected = true;
    if (balance < payMoney) {
        split.cardSelected = true;
        split.cardLocked = true;
        return withBalancePart(split, balance);
    }
    return withBalancePart(split, payMoney);
}

PaySplit PaySplit::switchBalance() const {
    if (balanceLocked) return *this;
    PaySplit split = *this;
    split.balanceSelected = !balanceSelected;
    if (Decimal() < balance && balance < payMoney) {
        // The card always pays; the balance row decides whether B of it comes from the balance.
        split.cardSelected = true;
        split.cardLocked = true;
        return withBalancePart(split, split.balanceSelected ? balance : Decimal());
    }
    split.cardSelected = !split.balanceSelected;
    return withBalancePart(split, split.balanceSelected ? payMoney : Decimal());
}

PaySplit PaySplit::switchCard() const {
    // A locked card row, and a balance short of P, leave nothing to choose.
    if (cardLocked || balance < payMoney) return *this;
    PaySplit split = *this;
    split.cardSelected = !cardSelected;
    split.balanceSelected = !split.cardSelected;
    return withBalancePart(split, split.balanceSelected ? payMoney : Decimal());
}

std::string PaySplit::accountText() const {
    return balanceSelected ? payPartText(balancePay) : "支付：";
}

std::string PaySplit::cardText() const {
    return cardSelected ? payPartText(cardPay) : "支付：";
}
