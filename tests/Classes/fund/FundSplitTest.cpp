// How the fund purchase splits its amount between the balance and the card.
#include "Classes/fund/FundSplit.h"

#include <gtest/gtest.h>

#include <string>

using platform::Decimal;

namespace {

Decimal d(const char* text) {
    return *Decimal::parse(text);
}

// What the rows show: "B" and/or "C" selected, and the two parts.
std::string shown(const FundSplit& split) {
    return std::string(split.balanceSelected ? "B" : "") + (split.cardSelected ? "C" : "") + " " +
           split.balancePart().formatted(2) + "+" + split.cardPart().formatted(2);
}

void expectSound(const FundSplit& split) {
    EXPECT_EQ(split.balancePart() + split.cardPart(), split.amount);
    EXPECT_LE(split.balancePart(), split.balance);
    EXPECT_TRUE(split.balanceSelected || split.cardSelected);
}

}  // namespace

TEST(FundSplitTest, TheStartFollowsTheBalance) {
    const struct {
        const char* amount;
        const char* balance;
        const char* expected;
    } cases[] = {
        {"1000", "52380.50", "B 1000.00+0.00"},
        {"1000", "1000.00", "B 1000.00+0.00"},
        {"1000", "300.00", "BC 300.00+700.00"},
        {"1000.50", "1000.49", "BC 1000.49+0.01"},
        {"1000", "0", "C 0.00+1000.00"},
        {"1000", "-5", "C 0.00+1000.00"},
        // Before the order information: nothing to pay, the balance alone.
        {"0", "0", "B 0.00+0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " / " + c.balance);
        const FundSplit split = FundSplit::initial(d(c.amount), d(c.balance));
        EXPECT_EQ(shown(split), c.expected);
        expectSound(split);
    }
}

TEST(FundSplitTest, TogglesKeepThePartsWhole) {
    // 'b' the balance button, 'c' the card button; the rows after each tap.
    const struct {
        const char* balance;
        const char* taps;
        std::vector<std::string> after;
    } cases[] = {
        // Enough balance: the two act as a choice between balance and card.
        {"5000", "bbcb", {"C 0.00+1000.00", "B 1000.00+0.00", "C 0.00+1000.00", "B 1000.00+0.00"}},
        // Part balance: off moves all to the card, on restores the split; the card stays.
        {"300",
         "cbbcc",
         {"BC 300.00+700.00", "C 0.00+1000.00", "BC 300.00+700.00", "BC 300.00+700.00", "BC 300.00+700.00"}},
        // The card alone cannot be switched off: no order of 0.00 + 0.00.
        {"300", "bc", {"C 0.00+1000.00", "C 0.00+1000.00"}},
        {"0", "cbb", {"C 0.00+1000.00", "BC 0.00+1000.00", "C 0.00+1000.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.balance) + " " + c.taps);
        FundSplit split = FundSplit::initial(d("1000"), d(c.balance));
        for (size_t i = 0; c.taps[i]; ++i) {
            if (c.taps[i] == 'b')
                split.toggleBalance();
            else
                split.toggleCard();
            EXPECT_EQ(shown(split), c.after.at(i)) << "after tap " << i;
            expectSound(split);
        }
    }
}
