#include <gtest/gtest.h>

#include "Classes/net/AnswerFigures.h"

using platform::Value;

TEST(AnswerFiguresTest, FiguresBeyondTwelveDigitsOrSixDecimalsMakeTheAnswerMalformed) {
    const struct {
        const char* answer;
        bool withinRange;
    } cases[] = {
        {R"({"success":1,"msg":{"balance":"1,234.56","rate":8.5,"unit":"1.2345","nav":0.000001}})", true},
        {R"({"msg":{"total":"999,999,999,999.999999","loss":"-0.5","padded":" 12.50 "}})", true},
        // Trailing zeros carry no precision.
        {R"({"msg":{"rate":"0.05000000000000","real":2.50000}})", true},
        // Whole numbers and texts without a point are ids, numbers and timestamps: not judged.
        {R"({"msg":{"orderId":"20261201100000123456789","card":"6222021234567890123","at":1764554400000}})",
         true},
        // Texts that are no decimal number.
        {R"({"msg":{"version":"1.0.3","ip":"10.0.0.1","date":"2026.12.01","text":"1.5亿","dot":"5.","x":"."}})",
         true},
        {R"({"msg":{"minBidAmount":"100.0000001"}})", false},
        {R"({"msg":{"jjbAmountF":"5,000.123456789012345678"}})", false},
        {R"({"msg":{"balance":"1000000000000.00"}})", false},
        {R"({"msg":{"balance":"1,000,000,000,000.5"}})", false},
        {R"({"msg":{"rate":-0.00000001}})", false},
        {R"({"msg":{"rate":2.1e48}})", false},
        {R"({"msg":{"rate":1e-7}})", false},
        // Deep inside lists and dictionaries too.
        {R"({"msg":{"data":[{"a":[1,2,{"b":"3.14159265358979"}]}]}})", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnswerFigures::withinRange(Value::parse(c.answer)), c.withinRange) << c.answer;
    }
}

TEST(AnswerFiguresTest, ANestingAsDeepAsTheParserAllowsIsWalkedWithoutRecursion) {
    std::string deep;
    for (size_t i = 0; i < platform::kMaxNestingDepth - 1; ++i) deep += "[";
    deep += "\"0.12345678\"";
    for (size_t i = 0; i < platform::kMaxNestingDepth - 1; ++i) deep += "]";
    const auto parsed = platform::parseJsonContainer(deep);
    ASSERT_TRUE(parsed);
    EXPECT_FALSE(AnswerFigures::withinRange(*parsed));
}
