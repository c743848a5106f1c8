/*
 * Tests Decimal, an exact decimal number, in several areas: strict parsing of server texts and
 * user-typed amounts, and reading JSON values of any kind with rounding to six places and at most
 * twelve whole digits. It also covers exact arithmetic, division to a chosen number of places,
 * half-up rounding with grouped formatting, comparison by value, and overflow reported as
 * std::overflow_error. Most tests are tables of input and expected text, where a null expectation
 * means the call returns nothing.
 */
#include "Platform/Foundation/Decimal.h"

#include <gtest/gtest.h>

using platform::Decimal;
using platform::Value;
using platform::ValueRef;

namespace {

// Used only for texts the test knows parse accepts.
Decimal d(const char* text) {
    return Decimal::parse(text).value();
}

}  // namespace

TEST(DecimalTest, ParsesServerTextsExactlyAndRejectsMalformedOnes) {
    const struct {
        const char* text;
        const char* held;  // nullptr: rejected
    } cases[] = {
        {"1000.00", "1000.00"},
        {"0.5", "0.5"},
        {"-3", "-3"},
        {" 8.5 ", "8.5"},
        {"+0.10", "0.10"},
        {".5", "0.5"},
        {"5.", "5"},
        {"007", "7"},
        {"0.123456789012345678", "0.123456789012345678"},
        {"1.0000000000000000000000", "1.000000000000000000"},
        {"999999999999999999", "999999999999999999"},
        {"", nullptr},
        {" ", nullptr},
        {".", nullptr},
        {"-", nullptr},
        {"abc", nullptr},
        {"12abc", nullptr},
        {"1,000.00", nullptr},
        {"1e3", nullptr},
        {"1.2.3", nullptr},
        {"- 5", nullptr},
        {"0.1234567890123456789", nullptr},
        {"1000000000000000000", nullptr},
        {"NaN", nullptr},
    };
    for (const auto& c : cases) {
        auto parsed = Decimal::parse(c.text);
        if (c.held == nullptr) {
            EXPECT_FALSE(parsed) << c.text;
        } else {
            ASSERT_TRUE(parsed) << c.text;
            // toString keeps trailing zeros as written and drops leading ones. Zeros past 18
            // decimals are cut, while 19 significant fraction digits or 19 whole digits are
            // refused.
            EXPECT_EQ(parsed->toString(), c.held) << c.text;
        }
    }
}

TEST(DecimalTest, UserAmountsArePlainDigitsWithAtMostTwoDecimals) {
    // parseUserAmount takes only ASCII digits, an optional point, up to two decimals and at most
    // 15 whole digits. 999999999999999.99 passes, while the 16-digit 1000000000000000 does not.
    for (const char* accepted : {"100", "100.", "100.5", "0.01", "1000.00", "999999999999999.99"}) {
        EXPECT_TRUE(Decimal::parseUserAmount(accepted)) << accepted;
    }
    for (const char* refused : {"", ".5", "100.001", "-1", "+1", " 100", "100 ", "1,000", "1e2", "１００",
                                "10.0.0", "abc", "1000000000000000"}) {
        EXPECT_FALSE(Decimal::parseUserAmount(refused)) << refused;
    }
    // formatted() with no argument shows two decimals.
    EXPECT_EQ(Decimal::parseUserAmount("100.5")->formatted(), "100.50");
}

TEST(DecimalTest, ReadsServerValuesOfEveryKindWithoutBinaryError) {
    const Value answer =
        Value::parse(R"({"a":"1000.00","b":3.1,"c":2000,"d":null,"e":true,"f":"n/a","g":0.07})");
    ValueRef msg(answer);
    // JSON reals keep the digits as written, so 3.1 and 0.07 carry no binary error. null,
    // booleans, non-numeric text and absent keys give nothing.
    EXPECT_EQ(Decimal::fromValue(msg["a"])->toString(), "1000.00");
    EXPECT_EQ(Decimal::fromValue(msg["b"])->toString(), "3.1");
    EXPECT_EQ(Decimal::fromValue(msg["c"])->toString(), "2000");
    EXPECT_EQ(Decimal::fromValue(msg["g"])->toString(), "0.07");
    EXPECT_FALSE(Decimal::fromValue(msg["d"]));
    EXPECT_FALSE(Decimal::fromValue(msg["e"]));
    EXPECT_FALSE(Decimal::fromValue(msg["f"]));
    EXPECT_FALSE(Decimal::fromValue(msg["missing"]));
}

TEST(DecimalTest, RealsWrittenWithAnExponentAreReadAsTheirText) {
    const Value answer = Value::parse(R"([1e-05, 1e+11, -2.5e-5, 1.25e3, 1e-19, 1.5e20, 1e+12])");
    // 1e-19 rounds at six decimals to 0.000000. 1e+11 has twelve whole digits and is kept, while
    // 1e+12 and 1.5e20 have more and read as nothing.
    const char* expected[] = {"0.00001", "100000000000", "-0.000025", "1250", "0.000000", nullptr, nullptr};
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(answer[i].dump());
        const auto read = Decimal::fromValue(ValueRef(answer)[i]);
        if (expected[i] == nullptr) {
            EXPECT_FALSE(read) << "more whole digits than a figure has: nothing rather than a rounded value";
        } else {
            ASSERT_TRUE(read);
            EXPECT_EQ(read->toString(), expected[i]);
        }
    }
}

TEST(DecimalTest, ServerFiguresRoundPastSixDecimalsAndReadAsNothingBeyondTwelveDigits) {
    const Value answer = Value::parse(R"({"a":"999999999999.999999","b":"1000000000000","c":"0.1234567",
        "d":"0.05000000000","e":1000000000000,"f":-999999999999,"g":18446744073709551615,
        "h":"1.0000000000000000000000001","i":0.1234567,"j":" -12.5 ","k":0.30000000000000004,
        "l":4.8500000000000005,"m":"-0.0000005","n":"999999999999.9999995","o":"0.12345649999999",
        "p":"1.0000001x","q":"-999999999999.9999994","r":40.00000000000001})");
    const ValueRef msg(answer);
    const struct {
        const char* key;
        const char* read;  // nothing: not a figure
    } cases[] = {
        {"a", "999999999999.999999"},
        {"b", nullptr},
        {"c", "0.123457"},
        {"d", "0.050000"},
        {"e", nullptr},
        {"f", "-999999999999"},
        {"g", nullptr},
        {"h", "1.000000"},
        {"i", "0.123457"},
        {"j", "-12.5"},
        // A server's binary-float tails.
        {"k", "0.300000"},
        {"l", "4.850000"},
        {"r", "40.000000"},
        // Half up, away from zero, decided by the first dropped digit alone.
        {"m", "-0.000001"},
        {"o", "0.123456"},
        {"q", "-999999999999.999999"},
        // Rounding up to a thirteenth digit is beyond the bounds; a dropped part must be digits.
        {"n", nullptr},
        {"p", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // fromValue allows twelve whole digits and cuts a text with more than six decimals to
        // exactly six. For example, 0.05000000000 becomes 0.050000 and 0.1234567 becomes 0.123457,
        // while -12.5 stays as written.
        const auto read = Decimal::fromValue(msg[c.key]);
        if (c.read == nullptr) {
            EXPECT_FALSE(read);
        } else {
            ASSERT_TRUE(read);
            EXPECT_EQ(read->toString(), c.read);
        }
    }
    // Text that is no figure at all stays as parse() reads it.
    EXPECT_EQ(d("123456789012345678").toString(), "123456789012345678");
}

TEST(DecimalTest, ArithmeticIsExact) {
    EXPECT_EQ(d("0.1") + d("0.2"), d("0.3"));  // 0.30000000000000004 in binary
    EXPECT_EQ((d("1000.00") - d("0.01")).toString(), "999.99");
    EXPECT_EQ((d("1.10") * d("3")).toString(), "3.30");
    EXPECT_EQ((d("-2.5") * d("0.4")).toString(), "-1.00");
    // percentAsFraction divides by 100, so 8.5 becomes 0.085.
    EXPECT_EQ(d("8.5").percentAsFraction().toString(), "0.085");
    // A balance part and a card part add up exactly to the amount paid.
    EXPECT_EQ(d("1234.56") - d("234.57") + d("234.57"), d("1234.56"));
    EXPECT_EQ(Decimal::fromCents(123456).toString(), "1234.56");
    // cents() rounds half up, so 19.995 gives 2000.
    EXPECT_EQ(d("19.995").cents(), 2000);
}

TEST(DecimalTest, ExpectedIncomeIsAmountTimesRateTimesDaysOver365RoundedToCents) {
    const struct {
        const char* amount;
        const char* rate;
        int days;
        const char* income;
    } cases[] = {
        {"10000", "8.5", 30, "69.86"},     // 69.8630...
        {"1000.00", "12", 365, "120.00"},  // a whole year
        {"100", "7.3", 1, "0.02"},         // 0.02 exactly
        {"50", "7.3", 1, "0.01"},          // 0.01 exactly
        {"25", "7.3", 1, "0.01"},          // 0.005: half rounds up
        {"24", "7.3", 1, "0.00"},          // 0.0048
        {"0.5", "5", 90, "0.01"},          // 0.00616...
    };
    for (const auto& c : cases) {
        const Decimal income =
            (d(c.amount) * d(c.rate) * Decimal(c.days)).dividedBy(Decimal(36500), 2).value();
        EXPECT_EQ(income.toString(), c.income) << c.amount << " x " << c.rate << "% x " << c.days;
    }
    // Division by zero returns nothing rather than throwing.
    EXPECT_FALSE(d("1").dividedBy(Decimal(0), 2));
}

TEST(DecimalTest, RoundsHalfUpAwayFromZeroAndFormatsWithTwoDecimalsAndGrouping) {
    const struct {
        const char* value;
        const char* plain;
        const char* grouped;
    } cases[] = {
        {"0", "0.00", "0.00"},
        {"0.005", "0.01", "0.01"},
        {"0.004999", "0.00", "0.00"},
        {"2.675", "2.68", "2.68"},  // 2.67 when held in binary
        {"-2.675", "-2.68", "-2.68"},
        {"-0.004", "0.00", "0.00"},
        {"999.995", "1000.00", "1,000.00"},
        {"1234567.891", "1234567.89", "1,234,567.89"},
        {"-1000", "-1000.00", "-1,000.00"},
        {"100", "100.00", "100.00"},
        {"123456789012345678.5", "123456789012345678.50", "123,456,789,012,345,678.50"},
    };
    for (const auto& c : cases) {
        // -0.004 rounds to zero and is shown without a minus sign.
        EXPECT_EQ(d(c.value).formatted(2), c.plain) << c.value;
        EXPECT_EQ(d(c.value).formattedWithGrouping(2), c.grouped) << c.value;
    }
    EXPECT_EQ(d("8.5").formatted(1), "8.5");
    // formatted(n) rounds half away from zero to n places, so 2.5 at zero places gives 3.
    EXPECT_EQ(d("2.5").formatted(0), "3");
}

TEST(DecimalTest, ComparesByValueWhateverTheDecimals) {
    EXPECT_EQ(d("1.0"), d("1.00"));
    EXPECT_LT(d("-1.5"), d("-1.2"));
    EXPECT_LT(d("-0.5"), d("0.3"));
    EXPECT_GT(d("5000.01"), d("5000"));
    EXPECT_LT(d("0.000000000000000001"), d("999999999999999999"));
    // Comparison stays exact at 36 significant digits, where these two values differ only in the
    // 18th decimal.
    EXPECT_GT(d("999999999999999999.999999999999999999"), d("999999999999999999.99999999999999999"));
    EXPECT_TRUE(d("0.00").isZero());
    EXPECT_TRUE(d("-0.01").isNegative());
}

TEST(DecimalTest, DivisionThrowsOnlyWhenTheQuotientItselfDoesNotFit) {
    // Scaling the dividend up first would need 42 digits; the quotient needs 24.
    EXPECT_EQ(d("0.123456789012345678").dividedBy(d("0.000001"), 18)->toString(),
              "123456.789012345678000000");
    EXPECT_EQ(d("999999999999999.99").dividedBy(d("0.000001"), 2)->toString(), "999999999999999990000.00");
    EXPECT_EQ(d("-1").dividedBy(d("3"), 18)->toString(), "-0.333333333333333333");
    // 2 / -3 is -0.666..., which rounds away from zero at zero places to -1.
    EXPECT_EQ(d("2").dividedBy(d("-3"), 0)->toString(), "-1");
    // A quotient far below a cent rounds to 0.00.
    EXPECT_EQ(d("0.000000000000000001").dividedBy(d("999999999999999999"), 2)->toString(), "0.00");
    EXPECT_EQ(d("5").dividedBy(d("0.000000000000000010"), 0)->toString(), "500000000000000000");
    // The quotient, INT64_MAX followed by 18 zeros, has 37 digits and is still returned.
    EXPECT_EQ(Decimal(INT64_MAX).dividedBy(d("0.000000000000000001"), 0)->toString(),
              "9223372036854775807000000000000000000");
}

TEST(DecimalTest, AWholeMultipleOfAStepIsJudgedExactly) {
    EXPECT_TRUE(d("0.3").isWholeMultipleOf(d("0.1")));  // not whole in binary
    EXPECT_TRUE(d("0").isWholeMultipleOf(d("100")));
    // The quotient 999999999999899990000 has 21 digits and is still judged exactly.
    EXPECT_TRUE(d("999999999999899.99").isWholeMultipleOf(d("0.000001")));
    EXPECT_TRUE(d("-300").isWholeMultipleOf(d("100")));
    EXPECT_FALSE(d("150").isWholeMultipleOf(d("100")));
    EXPECT_FALSE(d("100.5").isWholeMultipleOf(d("1")));
    EXPECT_FALSE(d("100.0000001").isWholeMultipleOf(d("0.000001")));
    // A zero step counts as no multiple rather than raising an error.
    EXPECT_FALSE(d("100").isWholeMultipleOf(d("0")));
}

TEST(DecimalTest, ResultsBeyondThirtyEightDigitsThrowInsteadOfWrapping) {
    const Decimal huge = d("999999999999999999.999999999999999999");
    // The square needs about 72 digits, well past the 38 the type holds.
    EXPECT_THROW(huge * huge, std::overflow_error);
    EXPECT_THROW(huge.dividedBy(d("0.000000000000000001"), 18), std::overflow_error);
    // Exactly -2^127 fits 128 bits, but its negation would not.
    EXPECT_THROW(Decimal(INT64_MIN) * d("18.446744073709551616"), std::overflow_error);
    EXPECT_THROW(
        Decimal(INT64_MIN) * d("-18.446744073709551616") + Decimal(INT64_MIN) * d("18.446744073709551616"),
        std::overflow_error);
}
