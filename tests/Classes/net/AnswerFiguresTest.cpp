#include <gtest/gtest.h>

#include "Classes/net/AnswerFigures.h"

#include "Classes/common/Tools.h"
#include "Classes/net/Reply.h"

using platform::Value;
using platform::ValueRef;

TEST(AnswerFiguresTest, OnlyAFigureBeyondTwelveDigitsMakesTheAnswerMalformed) {
    const struct {
        const char* answer;
        bool withinRange;
    } cases[] = {
        {R"({"success":1,"msg":{"balance":"1,234.56","rate":8.5,"unit":"1.2345","nav":0.000001}})", true},
        {R"({"msg":{"total":"999,999,999,999.999999","loss":"-0.5","padded":" 12.50 "}})", true},
        {R"({"msg":{"rate":"0.05000000000000","real":2.50000}})", true},
        // Whole numbers and texts without a point are ids, numbers and timestamps: not judged.
        {R"({"msg":{"orderId":"20261201100000123456789","card":"6222021234567890123","at":1764554400000}})",
         true},
        // Texts that are no decimal number.
        {R"({"msg":{"version":"1.0.3","ip":"10.0.0.1","date":"2026.12.01","text":"1.5亿","dot":"5.","x":"."}})",
         true},
        // More decimals than a figure keeps are rounded where the figure is read, never refused:
        // a server's binary-float tails, and texts of many decimals.
        {R"({"msg":{"yieldRate":4.8500000000000005,"extra":0.30000000000000004,"rate":-0.00000001}})", true},
        {R"({"msg":{"data":[{"progress":40.00000000000001},{"rate":1e-7}]}})", true},
        {R"({"msg":{"minBidAmount":"100.0000001","jjbAmountF":"5,000.123456789012345678"}})", true},
        {R"({"msg":{"b":"3.14159265358979","c":"0.1234567"}})", true},
        // Beyond twelve digits before the point, also once rounded.
        {R"({"msg":{"balance":"1000000000000.01"}})", false},
        {R"({"msg":{"balance":"1,000,000,000,000.5"}})", false},
        {R"({"msg":{"balance":1000000000000.5}})", false},
        {R"({"msg":{"balance":"999,999,999,999.9999995"}})", false},
        {R"({"msg":{"rate":2.1e48}})", false},
        // Deep inside lists and dictionaries too.
        {R"({"msg":{"data":[{"a":[1,2,{"b":"-12345678901234.5"}]}]}})", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnswerFigures::withinRange(Value::parse(c.answer)), c.withinRange) << c.answer;
    }
}

// A real number's binary-float tail is gone once the answer is read: the screens show and work
// out the figure the server meant. Texts stay as the server wrote them.
TEST(AnswerFiguresTest, ReadingRoundsRealNumbersToSixDecimalsAndLeavesTheRestAsItCame) {
    const auto answer = AnswerFigures::parse(
        R"({"success":1,"msg":{"yieldRate":4.8500000000000005,"extra":0.30000000000000004,"rate":8.5,)"
        R"("nav":1.0000005,"loss":-2.5000005,"tiny":1e-7,"rows":[{"progress":40.00000000000001}],)"
        R"("text":"0.30000000000000004","big":2.1e48,"id":18446744073709551615,"at":1764554400000}})");
    ASSERT_TRUE(answer);
    const ValueRef msg = ValueRef(*answer)["msg"];
    const struct {
        ValueRef value;
        const char* shown;  // as a format's %@ prints it
    } cases[] = {
        {msg["yieldRate"], "4.85"},
        {msg["extra"], "0.3"},
        {msg["rate"], "8.5"},
        {msg["nav"], "1.000001"},
        {msg["loss"], "-2.500001"},
        {msg["tiny"], "0"},
        {msg["rows"][0]["progress"], "40"},
        {msg["text"], "0.30000000000000004"},
        {msg["big"], "2.1e+48"},
        {msg["id"], "18446744073709551615"},
        {msg["at"], "1764554400000"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.stringValue(), c.shown) << c.shown;
    EXPECT_TRUE(msg["rows"][0]["progress"].get()->is_number_float()) << "a real stays a real";
    EXPECT_EQ(ValueRef(*answer)["success"].intValue(), 1);
    EXPECT_FALSE(AnswerFigures::parse("<html>502</html>"));
    EXPECT_FALSE(AnswerFigures::parse("4.8500000000000005")) << "no container";
}

TEST(AnswerFiguresTest, ANestingAsDeepAsTheParserAllowsIsWalkedWithoutRecursion) {
    const auto deep = [](const std::string& innermost) {
        std::string text;
        for (size_t i = 0; i < platform::kMaxNestingDepth - 1; ++i) text += "[";
        text += innermost;
        for (size_t i = 0; i < platform::kMaxNestingDepth - 1; ++i) text += "]";
        return text;
    };
    auto rounded = AnswerFigures::parse(deep("0.12345678"));
    ASSERT_TRUE(rounded);
    const Value* innermost = &*rounded;
    while (innermost->is_array()) innermost = &innermost->at(0);
    EXPECT_EQ(ValueRef(*innermost).stringValue(), "0.123457");
    EXPECT_TRUE(AnswerFigures::withinRange(*rounded));

    const auto beyond = AnswerFigures::parse(deep("\"1000000000000.5\""));
    ASSERT_TRUE(beyond);
    EXPECT_FALSE(AnswerFigures::withinRange(*beyond));
}

// A time in milliseconds has 13 digits from September 2001 on. Written as a real, or as a text
// with a point, it is the integer it equals: the answer is read, and the time reads the same.
// A real beyond the integers an answer can hold stays a figure beyond the bounds.
TEST(AnswerFiguresTest, ATimeReadsTheSameInEveryNumericForm) {
    const struct {
        const char* payTime;
        bool read;
    } cases[] = {
        {"1797129000000", true},
        {"1797129000000.0", true},
        {"1.797129e12", true},
        {"1.797129E+12", true},
        {"17971290000000e-1", true},
        {R"("1797129000000")", true},
        {R"("1797129000000.0")", true},
        {"-1797129000000.0", true},
        // Not whole: a figure of 13 digits, beyond the bounds.
        {"1797129000000.5", false},
        {R"("1797129000000.25")", false},
        // Whole, but beyond any integer of an answer (2^64 and more).
        {"1.8446744073709552e19", false},
        {"-1e19", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payTime);
        const Reply reply =
            Reply::ofEnvelope(std::string(R"({"success":1,"msg":{"orderStatus":1,"payTime":)") + c.payTime +
                              R"(,"amount":"500.00"}})");
        EXPECT_EQ(reply.succeeded(), c.read);
        if (!c.read || c.payTime[0] == '-') continue;
        EXPECT_EQ(reply.msg()["payTime"].integerValue(), 1797129000000);
        EXPECT_EQ(Tools::numberToDate(reply.msg()["payTime"]), "2026-12-13");
    }
}
