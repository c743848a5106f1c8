// The balance and card split of the older purchase page, as the refreshes leave it.
#include <gtest/gtest.h>

#include <string>

#include "Classes/purchase/BuySplit.h"

using platform::Decimal;

namespace {

Decimal splitDec(const char* text) {
    return *Decimal::parse(text);
}

BuySplit split(const char* amount, const char* balance, bool bound) {
    BuySplit s;
    s.amountText = amount;
    s.balance = splitDec(balance);
    s.bankCardBound = bound;
    s.balanceOn = true;
    return s;
}

BuySplit withVoucher(BuySplit s, const char* voucher) {
    s.couponOn = true;
    s.voucher = true;
    s.couponAmount = splitDec(voucher);
    return s;
}

}  // namespace

TEST(BuySplitTest, TheRefreshSplitsTheAmountAsTheRulesSay) {
    const struct {
        const char* name;
        BuySplit state;
        bool doneBefore;
        // What the refresh leaves.
        bool balanceOn, cardOn, cardRowShown;
        const char* balancePart;
        const char* cardPart;
        bool doneEnabled;
    } cases[] = {
        // The balance covers part: the card pays the rest; no confirm rule covers this.
        {"500 of 1000", split("1000", "500", true), false, true, true, true, "500.00元", "500.00元", false},
        {"500 of 1000, enabled before", split("1000", "500", true), true, true, true, true, "500.00元",
         "500.00元", true},
        // The balance covers all.
        {"1000 of 1000.00", split("1000.00", "1000", true), false, true, false, false, "1000.00元", "", true},
        {"2000 for 1000", split("1000", "2000", true), false, true, false, false, "1000元", "", true},
        // No balance: the card pays everything, the amount field's text as it is.
        {"balance 0", split("1000", "0", true), false, false, true, false, "0.00元", "1000", true},
        // A voucher first, then the balance.
        {"voucher 50, balance 2000", withVoucher(split("1000", "2000", true), "50"), false, true, false,
         false, "950.00元", "", true},
        {"voucher 50, balance 300, bound card", withVoucher(split("1000", "300", true), "50"), false, true,
         true, true, "300.00元", "650.00元", true},
        {"voucher 50, balance 300, no card", withVoucher(split("1000", "300", false), "50"), false, true,
         true, true, "300.00元", "650.00元", false},
        // Fractions add up exactly: 50 + 0.10 + 0.20 is 50.30.
        {"voucher 50, balance 0.10 of 50.30", withVoucher(split("50.30", "0.10", true), "50"), false, true,
         true, true, "0.10元", "0.20元", true},
        // A voucher equal to the amount: nothing to pay in money.
        {"voucher = amount", withVoucher(split("1000", "2000", true), "1000"), false, false, false, false, "",
         "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BuySplit s = c.state;
        s.doneEnabled = c.doneBefore;
        s.updateViews();
        EXPECT_EQ(s.balanceOn, c.balanceOn);
        EXPECT_EQ(s.cardOn, c.cardOn);
        EXPECT_EQ(s.cardRowShown, c.cardRowShown);
        EXPECT_EQ(s.balancePart, c.balancePart);
        EXPECT_EQ(s.cardPart, c.cardPart);
        EXPECT_EQ(s.doneEnabled, c.doneEnabled);
    }
}

TEST(BuySplitTest, SwitchesAreUndoneWhereTheRulesWantThem) {
    // The card cannot be turned off while the balance falls short: the card-change refresh
    // turns it on again.
    BuySplit shortOfBalance = split("1000", "500", true);
    shortOfBalance.updateViews();
    shortOfBalance.cardAction();
    EXPECT_TRUE(shortOfBalance.cardOn);
    EXPECT_EQ(shortOfBalance.cardPart, "500.00元");

    // Without a balance, the balance switch stays off whatever the user taps.
    BuySplit noBalance = split("1000", "0", true);
    noBalance.updateViews();
    noBalance.yueAction();
    EXPECT_FALSE(noBalance.balanceOn);

    // A voucher smaller than the amount with balance and card both off: confirm is off; a
    // voucher as large as the amount turns it on.
    for (const char* voucher : {"50", "1000"}) {
        BuySplit s = withVoucher(split("1000", "2000", true), voucher);
        s.balanceOn = false;
        s.cardOn = false;
        s.updateViews();
        EXPECT_EQ(s.doneEnabled, std::string(voucher) == "1000") << voucher;
    }
}

TEST(BuySplitTest, TheCardChangeRefreshMakesTheCardCoverTheRest) {
    // Voucher 50, balance 300, no bound card: turning the card off and on again fills in the
    // card part and enables confirm.
    BuySplit s = withVoucher(split("1000", "300", false), "50");
    s.doneEnabled = false;
    s.updateViews();
    ASSERT_FALSE(s.doneEnabled);
    s.cardAction();  // off: the rules turn it on again
    EXPECT_TRUE(s.cardOn);
    EXPECT_EQ(s.cardPart, "650.00元");
    EXPECT_TRUE(s.doneEnabled);
    EXPECT_EQ(BuySplit::partValue(s.balancePart) + BuySplit::partValue(s.cardPart) + splitDec("50"),
              splitDec("1000"));
}
