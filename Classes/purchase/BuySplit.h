#pragma once

#include <string>

#include "Platform/Foundation/Decimal.h"

// How the older one-step purchase page (BuyViewController) splits the amount between the
// account balance and a bank card, with a voucher deducted first. The page keeps the switches
// and the two part labels here and shows what the rules leave; every change runs one of the
// refreshes below over the whole state.
//
// The parts are texts as the labels show them: "" for none, else the number with two
// decimals followed by "元" (or, where a rule says so, the amount field's own text). The
// confirm rules and the pay request read the numbers back from these texts, so what is sent
// is what is shown; sums are compared exactly, in decimals.
struct BuySplit {
    // --- What the refresh works from -----------------------------------------------------
    std::string amountText;          // the amount field's text (A is its value)
    platform::Decimal balance;       // B: the account balance
    bool couponOn = false;           // the coupon box is selected
    bool voucher = false;            // the coupon in use is deducted from the amount
    platform::Decimal couponAmount;  // C: the coupon's amount (yuan for a voucher)
    bool bankCardBound = false;

    // --- The switches and what shows (the refreshes change them) -------------------------
    bool balanceOn = true;           // `yueBtn` selected
    bool cardOn = false;             // `cardBtn` selected
    std::string balancePart;         // `zhangHYELB`
    std::string cardPart;            // `cardAmountLB`
    bool cardRowShown = true;        // `cardView`
    bool cardNumFieldShown = false;  // `cardNumTX`
    bool cardPartShown = false;      // `cardAmountLB`
    std::string cardTitle;           // `cardTitleLB`
    bool doneEnabled = true;         // `doneBtn`

    // A: the amount field's value (0 when it is no number).
    platform::Decimal amount() const;
    // P: what is paid in money, the amount less a voucher in use.
    platform::Decimal toPay() const;
    // The number a part label shows: its text before "元"; 0 when empty or no number.
    static platform::Decimal partValue(const std::string& part);
    // "%.2f元" of the value.
    static std::string shown(const platform::Decimal& value);

    // The refresh after every load and change (`updateViews`).
    void updateViews();
    // The refresh after the card switch changed (`payAll`): the card part is made to cover
    // what the balance and the voucher leave.
    void payAll();
    // The card switch turned on (`updateViews_card`).
    void updateViews_card();
    // The balance switch (`yueAction:`) and the card switch (`cardAction:`).
    void yueAction();
    void cardAction();

private:
    void splitRules();                        // steps 1 to 6 of the refresh
    void showCardTitle();                     // step 5
    void confirmRules(bool afterCardChange);  // step 7
    platform::Decimal voucherPart() const;    // C for a voucher in use, else 0
};
