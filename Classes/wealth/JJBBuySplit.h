#pragma once

#include "Platform/Foundation/Decimal.h"

// How the older transfer-in page (JJBBuyTableViewController) splits the amount A between the
// account balance (B) and a bank card (C) with its two toggles, in exact decimals.
//
// The toggles follow the page's rules; a card is "known" once the card lookup found a bound
// card. Without a known card the card part is whatever the balance leaves (A − B), as the card
// number is typed on the page. The pop-up opens only for a split that pays the amount exactly.
struct JJBBuySplit {
    platform::Decimal A;        // the amount (str1)
    platform::Decimal B;        // the balance part (str2)
    platform::Decimal C;        // the card part (str3) while a card is known
    platform::Decimal balance;  // the user's account balance
    bool yuesel = false;        // the balance toggle is on
    bool bansel = false;        // the card toggle is on

    // After loading: B = min(balance, A), C = A − B; the toggles still off.
    static JJBBuySplit load(const platform::Decimal& amount, const platform::Decimal& balance);
    // The first choice of the toggles, made when the rows are first built.
    void initialChoice();
    // The balance row (`yueClick`) and the card row (`bankClick`).
    void yueClick(bool cardKnown);
    void bankClick(bool cardKnown);

    // The card part as sent: C with a known card, else what the balance leaves.
    platform::Decimal cardPart(bool cardKnown) const { return cardKnown ? C : A - B; }
    // A choice is made and the parts add up to the amount.
    bool pays(bool cardKnown) const;
};
