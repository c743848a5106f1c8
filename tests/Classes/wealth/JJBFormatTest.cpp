// The wealth tool's pure rules: the transfer-in amount rule, the transfer-out typing filter and
// checks, and what a result answer draws.
#include "Classes/wealth/JJBFormat.h"

#include <gtest/gtest.h>

using platform::Decimal;
using platform::Value;
using platform::ValueRef;

namespace {

// Builds the product record under the keys the transfer-in rule reads; either field may be any
// Value, so missing, zero, negative and text steps can be tried.
Value productWith(const Value& minimum, const Value& step) {
    return Value{{"minBidAmount", minimum}, {"stepAmount", step}};
}

}  // namespace

// The rule compares the amount with the minimum, then checks that (amount - minimum) / step is
// whole: with 100 and 100, 250 gives 1.5 and is off step, while 300 gives 2 and passes.
TEST(JJBFormatTest, TheTransferInRuleIsDecimalAndNeverDividesByAMissingStep) {
    const struct {
        const char* amount;
        Value minimum, step;
        JJBInRule expected;
    } cases[] = {
        {"50", 100, 100, JJBInRule::belowMinimum},
        {"100", 100, 100, JJBInRule::passes},  // the minimum itself: quotient 0
        {"250", 100, 100, JJBInRule::offStep},
        {"300", 100, 100, JJBInRule::passes},
        {"100.5", 1, 1, JJBInRule::offStep},
        {"0.3", 0.1, 0.1, JJBInRule::passes},  // a binary quotient would not be whole
        {"1000", "100.00", "1.00", JJBInRule::passes},
        {"100", 100, 0, JJBInRule::noProduct},
        {"100", 100, -1, JJBInRule::noProduct},
        {"100", Value(), 100, JJBInRule::noProduct},
        {"100", 100, "abc", JJBInRule::noProduct},
    };
    // Numeric strings such as "100.00" count as numbers, while a zero, negative or non-numeric
    // step, or a missing minimum, yields noProduct.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount + std::string(" / ") + c.step.dump());
        const Value product = productWith(c.minimum, c.step);
        // parseUserAmount is dereferenced, so every amount in the table must parse.
        EXPECT_EQ(checkTransferInRule(*Decimal::parseUserAmount(c.amount), ValueRef(product)), c.expected);
    }
    // An empty product reference is also noProduct.
    EXPECT_EQ(checkTransferInRule(Decimal(100), ValueRef()), JJBInRule::noProduct);
    EXPECT_EQ(jjbInRuleText(JJBInRule::belowMinimum), "金额应不小于起投金额!");
    EXPECT_EQ(jjbInRuleText(JJBInRule::offStep), "金额应为递增金额的倍数!");
}

// Each refusal is judged on the text after the range, given as location and length, is replaced;
// for example {1, 2} removes ".5" from "1.5" and leaves "1".
TEST(JJBFormatTest, TheOutFilterJudgesTheWholeResultingText) {
    const struct {
        const char* before;
        platform::TextRange range;
        const char* replacement;
        const char* refusal;  // nullptr: taken
    } cases[] = {
        {"", {0, 0}, ".", "第一个数字不能为小数点"},
        {"1", {1, 0}, ".", nullptr},
        {"1.", {2, 0}, ".", "您已经输入过小数点了"},
        {"1.23", {4, 0}, "4", "您最多输入两位小数"},
        {"1.23", {0, 0}, "5", nullptr},  // before the point
        {"1.5", {1, 2}, "", nullptr},    // a deletion is always taken
        {"15", {1, 0}, ".", nullptr},
        {"", {0, 0}, "12a", "您输入的格式不正确"},
        {"", {0, 0}, "a12", "您输入的格式不正确"},
        {"", {0, 0}, "12.50", nullptr},
        {"", {0, 0}, "1.2.3", "您已经输入过小数点了"},
        {"9", {0, 0}, "-", "您输入的格式不正确"},
        {"", {0, 0}, "１", "您输入的格式不正确"},  // a full-width digit
    };
    // Inserting 5 before 1.23 gives 51.23, still with two decimals, so it is taken; a pasted 1.2.3
    // is refused as a second point rather than as bad format, and a full-width digit does not
    // count as a digit.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.replacement);
        const auto refusal = jjbOutAmountRefusal(c.before, c.range, c.replacement);
        if (c.refusal) {
            ASSERT_TRUE(refusal.has_value());
            EXPECT_EQ(*refusal, c.refusal);
        } else {
            EXPECT_FALSE(refusal.has_value()) << *refusal;
        }
    }
}

TEST(JJBFormatTest, TheOutChecksCompareDecimalsAndCountThePassword) {
    // 1000 is available; amounts are compared as decimals, so 1000.00 passes and 1000.01 does not.
    const auto available = jjbAvailable(ValueRef(Value(1000)));
    ASSERT_TRUE(available.has_value());
    const struct {
        const char* amount;
        const char* password;
        bool passes;
    } cases[] = {
        {"1000", "123456", true},
        {"1000.00", "123456", true},
        {"1000.01", "123456", false},
        // Nothing is transferred out for nothing.
        {"0", "123456", false},
        {"0.00", "123456", false},
        {"", "123456", false},
        {"abc", "123456", false},
        {"100", "12345", false},
        {"100", "123456789012345678", true},
        {"100", "1234567890123456789", false},
    };
    // Empty and non-numeric amounts fail; of the password lengths tried, 6 and 18 pass while 5 and
    // 19 fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " / " + c.password);
        EXPECT_EQ(jjbOutPasses(c.amount, available, c.password), c.passes);
    }
    // Below one yuan still counts as available; nothing available refuses every amount.
    EXPECT_TRUE(jjbOutPasses("0.5", jjbAvailable(ValueRef(Value(0.5))), "123456"));
    // Zero available gives no value at all, and no value refuses even 0.01.
    EXPECT_FALSE(jjbAvailable(ValueRef(Value(0))).has_value());
    EXPECT_FALSE(jjbOutPasses("0.01", std::nullopt, "123456"));
}

TEST(JJBFormatTest, ResultAnswersChooseTheirViewAndTimeline) {
    // incomeStatus 0, 1 and 2 light the timeline step by step: step 1 turns green from 1 on, and
    // step 2 only at 2.
    for (const int income : {0, 1, 2}) {
        SCOPED_TRACE(income);
        const Value msg{{"status", 1},      {"incomeStatus", income}, {"orderAmountCN", "1,000.00"},
                        {"payTimeCN", "a"}, {"incomeTimeCN", "b"},    {"receiveTimeCN", "c"}};
        // Status 1 is a success whatever the income status; 0 is pending and 3 is an error.
        EXPECT_EQ(jjbInResultKind(ValueRef(msg)), JJBResultKind::inSuccess);
        const JJBResultView view = jjbInSuccessView(ValueRef(msg));
        EXPECT_EQ(view.secondLine, "成功转入1,000.00元至鲸鲸宝账户");
        EXPECT_TRUE(view.steps[0]->titleGreen);
        EXPECT_EQ(view.steps[1]->titleGreen, income != 0);
        EXPECT_EQ(view.steps[1]->lineBelowGreen, income != 0);
        EXPECT_EQ(view.steps[1]->icon, income != 0 ? "02shouyijisuan" : "shouyijisuan");
        EXPECT_EQ(view.steps[2]->titleGreen, income == 2);
        EXPECT_EQ(view.steps[2]->icon, income == 2 ? "chenggong" : "chenggongGrey");
    }
    EXPECT_EQ(jjbInResultKind(ValueRef(Value{{"status", 0}})), JJBResultKind::inPending);
    EXPECT_EQ(jjbInResultKind(ValueRef(Value{{"status", 3}})), JJBResultKind::inError);

    // An out answer with status 0 is a submitted request: step 2 shows expectedTimeCN and is not
    // green, while with status 1 it shows receivedTimeCN.
    const Value submitted{
        {"status", 0}, {"outAmount", 500}, {"expectedTimeCN", "明天"}, {"receivedTimeCN", "x"}};
    const JJBResultView out = jjbOutSuccessView(ValueRef(submitted));
    EXPECT_EQ(out.firstLine, "转出申请提交成功");
    // The number 500 is shown as 500, without decimals.
    EXPECT_EQ(out.secondLine, "本次转出金额500元");
    EXPECT_EQ(out.steps[2]->time, "明天");
    EXPECT_FALSE(out.steps[2]->titleGreen);
    const Value done{
        {"status", 1}, {"outAmount", "500.00"}, {"expectedTimeCN", "x"}, {"receivedTimeCN", "今天"}};
    EXPECT_EQ(jjbOutSuccessView(ValueRef(done)).firstLine, "转出成功");
    EXPECT_EQ(jjbOutSuccessView(ValueRef(done)).steps[2]->time, "今天");
    EXPECT_EQ(jjbOutResultKind(ValueRef(Value{{"status", -1}})), JJBResultKind::outError);

    // Only the string "true" shows the red packet; a boolean true, "false" or a missing key do
    // not.
    EXPECT_TRUE(jjbShowsFirstRedPacket(ValueRef(Value{{"isFirstBidRedCashPacket", "true"}})));
    EXPECT_FALSE(jjbShowsFirstRedPacket(ValueRef(Value{{"isFirstBidRedCashPacket", true}})));
    EXPECT_FALSE(jjbShowsFirstRedPacket(ValueRef(Value{{"isFirstBidRedCashPacket", "false"}})));
    EXPECT_FALSE(jjbShowsFirstRedPacket(ValueRef(Value::object())));
}
