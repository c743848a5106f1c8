#include "Platform/Foundation/Value.h"

#include <gtest/gtest.h>

using platform::Value;
using platform::ValueRef;

namespace {

struct Reading {
    const char* json;  // the value under "v"; nullptr for a missing key
    int64_t integer;
    double real;
    bool boolean;
    const char* text;
};

}  // namespace

TEST(ValueTest, ReadingsFollowThePlatformCoercions) {
    const Reading cases[] = {
        {"12", 12, 12, true, "12"},         {"-7.9", -7, -7.9, true, "-7.9"},
        {"0.5", 0, 0.5, true, "0.5"},       {"true", 1, 1, true, "1"},
        {"false", 0, 0, false, "0"},        {"null", 0, 0, false, "<null>"},
        {nullptr, 0, 0, false, "(null)"},   {"\"12abc\"", 12, 12, true, "12abc"},
        {"\" -3x\"", -3, -3, true, " -3x"}, {"\"0.50\"", 0, 0.5, false, "0.50"},
        {"\"abc\"", 0, 0, false, "abc"},    {"\"Yes\"", 0, 0, true, "Yes"},
        {"\"t\"", 0, 0, true, "t"},         {"\"007\"", 7, 7, true, "007"},
        {"\"000\"", 0, 0, false, "000"},    {"\"3.5%\"", 3, 3.5, true, "3.5%"},
        {"[1]", 0, 0, false, "[1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json ? c.json : "(missing)");
        Value dict = c.json ? Value::parse(std::string("{\"v\":") + c.json + "}") : Value::object();
        ValueRef v = ValueRef(dict)["v"];
        EXPECT_EQ(v.integerValue(), c.integer);
        EXPECT_DOUBLE_EQ(v.doubleValue(), c.real);
        EXPECT_EQ(v.boolValue(), c.boolean);
        EXPECT_EQ(v.stringValue(), c.text);
    }
}

TEST(ValueTest, NavigationThroughWrongKindsGivesMissing) {
    Value answer = Value::parse(R"({"msg":"text","list":[1,2]})");
    EXPECT_TRUE(ValueRef(answer)["msg"]["logined"].isMissing());
    EXPECT_TRUE(ValueRef(answer)["list"][5].isMissing());
    EXPECT_EQ(ValueRef(answer)["list"][1].integerValue(), 2);
}

TEST(ValueTest, OnlyObjectsAndArraysParse) {
    EXPECT_TRUE(platform::parseJsonContainer("{\"a\":1}"));
    EXPECT_TRUE(platform::parseJsonContainer("[]"));
    EXPECT_FALSE(platform::parseJsonContainer("null"));
    EXPECT_FALSE(platform::parseJsonContainer("3"));
    EXPECT_FALSE(platform::parseJsonContainer("<html>"));
    EXPECT_FALSE(platform::parseJsonContainer(""));
}

TEST(ValueTest, TrueStrings) {
    EXPECT_FALSE(platform::isTrueString("(null)"));
    EXPECT_FALSE(platform::isTrueString(""));
    EXPECT_FALSE(platform::isTrueString(" "));
    EXPECT_FALSE(platform::isTrueString("\t\t"));
    EXPECT_TRUE(platform::isTrueString("0"));
    EXPECT_TRUE(platform::isTrueObj(Value(3)));
    EXPECT_FALSE(platform::isTrueObj(Value()));
}
