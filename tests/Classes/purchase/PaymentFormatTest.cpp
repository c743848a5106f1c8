// The texts of the order-confirm page, from amounts and answers.
#include "Classes/purchase/PaymentFormat.h"

#include <gtest/gtest.h>

using platform::Decimal;
using platform::Value;
using platform::ValueRef;

namespace {

// Empty or non-numeric text shows "0.00". Zero alone keeps its zero, while amounts under one lose
// it. Negatives keep their sign: "-0.5" shows "-.50".
TEST(PaymentFormatTest, AmountsShowGroupedWithTwoDecimalsAndNoZeroBeforeThePoint) {
    const struct {
        std::string typed, shown;
    } cases[] = {
        {"1000", "1,000.00"},
        {"0.5", ".50"},
        {"0.05", ".05"},
        {"0", "0.00"},
        {"", "0.00"},
        {"abc", "0.00"},
        {"1234567.8", "1,234,567.80"},
        {"995", "995.00"},
        {"-5", "-5.00"},
        {"-0.5", "-.50"},
    };
    for (const auto& c : cases) EXPECT_EQ(paymentformat::positiveFormat(c.typed), c.shown) << c.typed;
    // A missing Decimal formats the same as unreadable text.
    EXPECT_EQ(paymentformat::positiveFormat(std::optional<Decimal>()), "0.00");
}

// Reads the number at the start of a text and ignores what follows. A text that starts with no
// digit gives nullopt.
TEST(PaymentFormatTest, TheNumberAtTheStartOfAText) {
    EXPECT_EQ(paymentformat::leadingAmount("5元"), Decimal(5));
    EXPECT_EQ(paymentformat::leadingAmount("12.5"), Decimal::parse("12.5"));
    EXPECT_EQ(paymentformat::leadingAmount("元"), std::nullopt);
    EXPECT_EQ(paymentformat::leadingAmount(""), std::nullopt);
}

// The rate is taken as a number here (1.5) and as a string in the page test ("0.5"). A null cash
// bonus drops the reward part, and a missing raw interest, or a non-object, gives nullopt.
TEST(PaymentFormatTest, ExpectedEarnings) {
    const Value both{
        {"formattedRawInterest", "60.00"}, {"formattedCashBonus", "5.00"}, {"formattedBonusRate", 1.5}};
    EXPECT_EQ(paymentformat::expectedEarningsText(ValueRef(both)),
              "预计收益：60.00 元,奖励收益：5.00 元 (+1.5%)");
    const Value interest{{"formattedRawInterest", "60.00"}, {"formattedCashBonus", nullptr}};
    EXPECT_EQ(paymentformat::expectedEarningsText(ValueRef(interest)), "预计收益：60.00 元");
    const Value none{{"formattedCashBonus", "5.00"}};
    EXPECT_EQ(paymentformat::expectedEarningsText(ValueRef(none)), std::nullopt);
    EXPECT_EQ(paymentformat::expectedEarningsText(ValueRef(Value("text"))), std::nullopt);
}

TEST(PaymentFormatTest, PayTitlesAndLimits) {
    // Called without qualification; argument-dependent lookup finds payTitle through the
    // ProductLine argument. The newcomer title with 1999 shows 1.00 and has no colon.
    EXPECT_EQ(payTitle(paymentformat::ProductLine::newcomer, Decimal(1999)), "实付1.00元");
    EXPECT_EQ(payTitle(paymentformat::ProductLine::ordinary, Decimal(1000)), "实付:1,000.00元");
    // A daily limit of -1 gives the no-daily-limit wording. A string "5000" reads the same as the
    // number.
    EXPECT_EQ(paymentformat::payLimitText(ValueRef(Value(5000)), ValueRef(Value(-1))),
              "单笔限额：5000元，单日无限额");
    EXPECT_EQ(paymentformat::payLimitText(ValueRef(Value("5000")), ValueRef(Value(50000))),
              "单笔限额：5000元，单日限额:50000元");
    EXPECT_EQ(paymentformat::productLineOf("zhaocaijing"), paymentformat::ProductLine::newcomer);
    EXPECT_EQ(paymentformat::productLineOf("jucaijing"), paymentformat::ProductLine::noCoupons);
    // The line is matched on the whole name: "zhaocaijing2" is an ordinary line, not a newcomer
    // one.
    EXPECT_EQ(paymentformat::productLineOf("zhaocaijing2"), paymentformat::ProductLine::ordinary);
}

}  // namespace
