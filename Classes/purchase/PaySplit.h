#pragma once

#include <string>

#include "Platform/Foundation/Decimal.h"

// How the pay sheet splits the amount due P between the available balance B and the bound
// card, and what its two check rows show. The two parts always add up to P exactly and the
// balance part never exceeds B:
//   - B <= 0:     the card pays all of P; both rows are locked;
//   - 0 < B < P:  the card row is locked on and pays P - B while the balance row is on (the
//                 balance pays B), or all of P while it is off;
//   - B >= P:     the rows act as a pair of radio buttons; the chosen source pays all of P.
struct PaySplit {
    platform::Decimal balance;   // B
    platform::Decimal payMoney;  // P
    bool balanceSelected = false;
    bool balanceLocked = false;
    bool cardSelected = false;
    bool cardLocked = false;
    platform::Decimal balancePay;
    platform::Decimal cardPay;

    // The split the sheet opens with for B and P.
    static PaySplit initial(const platform::Decimal& balance, const platform::Decimal& payMoney);
    // A tap on the balance row, on the card row (a locked row takes no taps; the sheet passes
    // them on only when it is unlocked).
    PaySplit switchBalance() const;
    PaySplit switchCard() const;

    // "支付：50.00元" for a row that pays, "支付：" for one that does not.
    std::string accountText() const;
    std::string cardText() const;
};

// "支付：%.2f元" of an amount.
std::string payPartText(const platform::Decimal& amount);
