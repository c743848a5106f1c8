#pragma once

#include "Platform/Foundation/Decimal.h"

// How the fund purchase page splits the amount A between the cash balance B (余额支付) and a
// bank card (银行卡支付), and which of the two check buttons show selected. At least one is
// always selected; the parts are exact decimals that add up to A, and the balance part never
// exceeds B:
//   - balance selected:  it pays min(B, A); the card is selected exactly when it pays the rest
//                        (B < A);
//   - balance not selected: the card pays all of A.
// The start, once the order information has come: B >= A the balance alone (so A = 0 before
// it came), 0 < B < A both, no balance the card alone.
struct FundSplit {
    platform::Decimal amount;     // A (`str1`)
    platform::Decimal balance;    // B (`yue`)
    bool balanceSelected = true;  // `yuesel`
    bool cardSelected = false;    // `bansel`

    static FundSplit initial(const platform::Decimal& amount, const platform::Decimal& balance);

    // A tap on the balance's check button: a selected balance gives way to the card; an
    // unselected one pays what it can.
    void toggleBalance();
    // A tap on the card's check button: an unselected card takes all of A from the balance.
    // A selected card stays: with the balance it is needed for the rest, and alone it is the
    // only way to pay (an order of 0.00 + 0.00 is never made).
    void toggleCard();

    platform::Decimal balancePart() const;  // `str2`
    platform::Decimal cardPart() const;     // `str3`: always A less the balance part

private:
    void settleCard();
};
