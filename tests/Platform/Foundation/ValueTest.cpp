/*
 * Tests Value, a JSON-like tree that also holds dates and binary data, and ValueRef, a read-only
 * view that navigates it. ValueRef reads each node as an integer, a 32-bit integer, a real, a
 * boolean or text under the platform's coercions. A missing key, a wrong kind or an index past the
 * end gives a missing reference instead of an error, and its readings fall back to zero, false or
 * "(null)". Free functions classify texts as true or blank, and parseJsonContainer accepts only an
 * object or array within kMaxNestingDepth.
 */
#include "Platform/Foundation/Value.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::Value;
using platform::ValueRef;

namespace {

// Expected readings of one value; trueString also gives the expected isBlankString result,
// negated.
struct Reading {
    const char* json;  // the value under "v"; nullptr for a missing key
    int64_t integer;
    int32_t int32;
    double real;
    bool boolean;
    const char* text;
    bool trueString;
};

}  // namespace

// One row per rule of the platform's readings: integer (truncated number, leading digits of a
// text after blanks and a sign), 32-bit integer (clamped), real (leading numeric prefix),
// boolean (Y, y, T, t or a non-zero digit after blanks, a sign and zeros), the %@ text, and the
// "true string" test.
TEST(ValueTest, ReadingsFollowThePlatformCoercions) {
    // Worked rows: 1e21 is beyond int64 and clamps to INT64_MAX; 5000000000 fits int64 but clamps
    // to INT32_MAX as a 32-bit integer; the text "1e3" reads 1 as an integer but 1000 as a real;
    // "0.50" is false because after its zero comes a dot, not a non-zero digit, while "007" is
    // true.
    const Reading cases[] = {
        {"12", 12, 12, 12, true, "12", false},
        {"-7.9", -7, -7, -7.9, true, "-7.9", false},
        {"0.5", 0, 0, 0.5, true, "0.5", false},
        {"1e21", INT64_MAX, INT32_MAX, 1e21, true, "1e+21", false},
        {"5000000000", 5000000000, INT32_MAX, 5e9, true, "5000000000", false},
        {"-5000000000", -5000000000, INT32_MIN, -5e9, true, "-5000000000", false},
        {"18446744073709551615", INT64_MAX, INT32_MAX, 18446744073709551615.0, true, "18446744073709551615",
         false},
        {"true", 1, 1, 1, true, "1", false},
        {"false", 0, 0, 0, false, "0", false},
        {"null", 0, 0, 0, false, "<null>", false},
        {nullptr, 0, 0, 0, false, "(null)", false},
        {"\"12abc\"", 12, 12, 12, true, "12abc", true},
        {"\" -3x\"", -3, -3, -3, true, " -3x", true},
        {"\"+5\"", 5, 5, 5, true, "+5", true},
        {"\"\\n 42\"", 42, 42, 42, true, "\n 42", true},
        {"\"0.50\"", 0, 0, 0.5, false, "0.50", true},
        {"\".5\"", 0, 0, 0.5, false, ".5", true},
        {"\"-.5\"", 0, 0, -0.5, false, "-.5", true},
        {"\"1e3\"", 1, 1, 1000, true, "1e3", true},
        {"\"abc\"", 0, 0, 0, false, "abc", true},
        {"\"Yes\"", 0, 0, 0, true, "Yes", true},
        {"\"y\"", 0, 0, 0, true, "y", true},
        {"\"true\"", 0, 0, 0, true, "true", true},
        {"\"t\"", 0, 0, 0, true, "t", true},
        {"\"NO\"", 0, 0, 0, false, "NO", true},
        {"\"false\"", 0, 0, 0, false, "false", true},
        {"\"-1\"", -1, -1, -1, true, "-1", true},
        {"\"007\"", 7, 7, 7, true, "007", true},
        {"\"000\"", 0, 0, 0, false, "000", true},
        {"\"3.5%\"", 3, 3, 3.5, true, "3.5%", true},
        // Beyond a double: infinity or zero, as the platform's reading gives them.
        {"\"1e400\"", 1, 1, HUGE_VAL, true, "1e400", true},
        {"\"-1e400x\"", -1, -1, -HUGE_VAL, true, "-1e400x", true},
        {"\"1e-400\"", 1, 1, 0, true, "1e-400", true},
        {"\"0.00001e-400\"", 0, 0, 0, false, "0.00001e-400", true},
        {"\"99999999999999999999\"", INT64_MAX, INT32_MAX, 1e20, true, "99999999999999999999", true},
        {"\"-99999999999999999999\"", INT64_MIN, INT32_MIN, -1e20, true, "-99999999999999999999", true},
        {"\"\"", 0, 0, 0, false, "", false},
        {"\" \"", 0, 0, 0, false, " ", false},
        {"\"\\t \\t\"", 0, 0, 0, false, "\t \t", false},
        {"\"(null)\"", 0, 0, 0, false, "(null)", false},
        {"\" 0 \"", 0, 0, 0, false, " 0 ", true},
        {"[1]", 0, 0, 0, false, "[1]", false},
        {"{\"a\":1}", 0, 0, 0, false, "{\"a\":1}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json ? c.json : "(missing)");
        // A nullptr row builds an empty object, so "v" is missing rather than null, which prints
        // "(null)" instead of "<null>".
        Value dict = c.json ? Value::parse(std::string("{\"v\":") + c.json + "}") : Value::object();
        ValueRef v = ValueRef(dict)["v"];
        EXPECT_EQ(v.integerValue(), c.integer);
        EXPECT_EQ(v.longLongValue(), c.integer);
        EXPECT_EQ(v.intValue(), c.int32);
        EXPECT_DOUBLE_EQ(v.doubleValue(), c.real);
        EXPECT_FLOAT_EQ(v.floatValue(), float(c.real));
        EXPECT_EQ(v.boolValue(), c.boolean);
        EXPECT_EQ(v.stringValue(), c.text);
        EXPECT_EQ(platform::isTrueString(v), c.trueString);
        // In every row isBlankString is the exact negation of isTrueString.
        EXPECT_EQ(platform::isBlankString(v), !c.trueString);
    }
}

TEST(ValueTest, KindsAndTrueObjects) {
    const Value answer = Value::parse(R"({"d":{},"a":[],"s":"x","n":1,"z":null})");
    ValueRef v(answer);
    EXPECT_TRUE(v["d"].isDictionary());
    EXPECT_FALSE(v["a"].isDictionary());
    EXPECT_TRUE(v["a"].isArray());
    EXPECT_TRUE(v["s"].isString());
    EXPECT_FALSE(v["n"].isString());
    // A JSON null is null and nil but not missing; an absent key is missing and also nil.
    EXPECT_TRUE(v["z"].isNull() && v["z"].isNil() && !v["z"].isMissing());
    EXPECT_TRUE(v["none"].isMissing() && v["none"].isNil());
    EXPECT_TRUE(platform::isTrueObj(v["n"]));
    EXPECT_TRUE(platform::isTrueObj(v["d"]));
    EXPECT_FALSE(platform::isTrueObj(v["z"]));
    EXPECT_FALSE(platform::isTrueObj(v["none"]));
    // The text "(null)" counts as no true object, just like a missing key.
    EXPECT_FALSE(platform::isTrueObj(Value("(null)")));
}

TEST(ValueTest, DatesAreTheirOwnKind) {
    const auto when = std::chrono::system_clock::time_point(std::chrono::milliseconds(1796090400123));
    const Value date = platform::makeDate(when);
    EXPECT_TRUE(ValueRef(date).isDate());
    // The date keeps its milliseconds in memory, and its integer reading is 0, not a timestamp.
    EXPECT_EQ(ValueRef(date).dateValue(), when);
    EXPECT_EQ(ValueRef(date).stringValue(), "2026-12-01 02:00:00 +0000");
    EXPECT_FALSE(ValueRef(Value::binary({1, 2, 3})).isDate());
    // A plain number is never taken for a date, so dateValue gives nothing.
    EXPECT_FALSE(ValueRef(Value(1796090400)).dateValue());
    EXPECT_EQ(ValueRef(date).integerValue(), 0);
}

TEST(ValueTest, NavigationThroughWrongKindsGivesMissing) {
    Value answer = Value::parse(R"({"msg":"text","list":[1,2]})");
    // Looking up a key in a string and an index past an array's end both give missing.
    EXPECT_TRUE(ValueRef(answer)["msg"]["logined"].isMissing());
    EXPECT_TRUE(ValueRef(answer)["list"][5].isMissing());
    EXPECT_EQ(ValueRef(answer)["list"][1].integerValue(), 2);
}

TEST(ValueTest, OnlyObjectsAndArraysParse) {
    EXPECT_TRUE(platform::parseJsonContainer("{\"a\":1}"));
    EXPECT_TRUE(platform::parseJsonContainer("[]"));
    // A bare null or number is valid JSON but no container, so it is refused.
    EXPECT_FALSE(platform::parseJsonContainer("null"));
    EXPECT_FALSE(platform::parseJsonContainer("3"));
    EXPECT_FALSE(platform::parseJsonContainer("<html>"));
    EXPECT_FALSE(platform::parseJsonContainer(""));
}

TEST(ValueTest, NestingBeyondTheLimitDoesNotParseButBracketsInTextsDoNotCount) {
    const size_t limit = platform::kMaxNestingDepth;
    // Exactly kMaxNestingDepth levels parse; one level more is refused.
    EXPECT_TRUE(platform::parseJsonContainer(std::string(limit, '[') + std::string(limit, ']')));
    EXPECT_FALSE(platform::parseJsonContainer(std::string(limit + 1, '[') + std::string(limit + 1, ']')));
    // A very deep, unterminated input is refused as well.
    EXPECT_FALSE(platform::parseJsonContainer(std::string(200000, '{')));
    // The 2000 brackets sit inside a string ended by an escaped quote and a closing quote, so they
    // add no depth.
    const std::string brackets = "[\"" + std::string(2000, '[') + "\\\"\"]";
    EXPECT_TRUE(platform::parseJsonContainer(brackets));
}

TEST(ValueTest, PrintingAContainerWithBytesThatAreNotUtf8NeverThrows) {
    const Value list = Value::array({std::string("a\xff"), 1});
    // When printed, a byte that is not UTF-8 becomes the replacement character EF BF BD, so
    // building the text does not throw.
    EXPECT_EQ(ValueRef(list).stringValue(), "[\"a\xEF\xBF\xBD\",1]");
    EXPECT_EQ(ValueRef(list[0]).stringValue(), "a\xff") << "a text itself is given as it is";
}

TEST(ValueTest, TrueStrings) {
    // A text is true when it is neither blank nor "(null)", so "0" is true: this is not a numeric
    // reading.
    EXPECT_FALSE(platform::isTrueString("(null)"));
    EXPECT_FALSE(platform::isTrueString(""));
    EXPECT_FALSE(platform::isTrueString(" "));
    EXPECT_FALSE(platform::isTrueString("\t\t"));
    EXPECT_TRUE(platform::isTrueString("0"));
    EXPECT_TRUE(platform::isTrueObj(Value(3)));
    EXPECT_FALSE(platform::isTrueObj(Value()));
}
