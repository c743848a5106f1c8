#include <gtest/gtest.h>

#include "Classes/common/Tools.h"

using platform::Value;
using platform::ValueRef;

TEST(ToolsTextTest, TrueAndBlankStringsAreExactOpposites) {
    const struct {
        const char* json;  // the value under "v"; nullptr leaves the key out
        bool trueString;
        bool trueObj;
    } cases[] = {
        {"\"(null)\"", false, false}, {"\"\"", false, false},      {"\" \"", false, false},
        {"\"\\t\\t\"", false, false}, {"\" \\t \"", false, false}, {"\"0\"", true, true},
        {"\" a \"", true, true},      {"\"鲸鲸宝\"", true, true},  {"null", false, false},
        {nullptr, false, false},      {"0", false, true},          {"12.5", false, true},
        {"{}", false, true},          {"[]", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json ? c.json : "(missing)");
        const Value dict = c.json ? Value::parse(std::string("{\"v\":") + c.json + "}") : Value::object();
        const ValueRef v = ValueRef(dict)["v"];
        EXPECT_EQ(Tools::isTrueString(v), c.trueString);
        EXPECT_EQ(Tools::isBlankString(v), !c.trueString);
        EXPECT_EQ(Tools::isTrueObj(v), c.trueObj);
        if (v.isString()) {
            const std::string text = v.text();
            EXPECT_EQ(Tools::isTrueString(text), c.trueString);
            EXPECT_EQ(Tools::isBlankString(text), !c.trueString);
        }
    }
}

TEST(ToolsTextTest, MobileNumbersAreElevenDigitsWithAKnownPrefix) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        // every accepted prefix family, at both ends of its range
        {"13012345678", true},
        {"13812345678", true},
        {"13912345678", true},
        {"14712345678", true},
        {"15012345678", true},
        {"15312345678", true},
        {"15512345678", true},
        {"15912345678", true},
        {"17712345678", true},
        {"18012345678", true},
        {"18512345678", true},
        {"18912345678", true},
        // prefixes outside the list
        {"15412345678", false},
        {"14812345678", false},
        {"18112345678", false},
        {"18412345678", false},
        {"17012345678", false},
        {"12345678901", false},
        // a comma where the third digit belongs is no mobile number
        {"18,12345678", false},
        {"15,12345678", false},
        // lengths
        {"1381234567", false},
        {"138123456789", false},
        {"", false},
        {" ", false},
        // not digits, or blanks around the digits
        {"1381234567a", false},
        {"138-1234-5678", false},
        {" 13812345678", false},
        {"13812345678 ", false},
        {"13812345678\n", false},
        {"１３８１２３４５６７８", false},  // full-width digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Tools::checkPhoneNumber(c.text), c.valid);
    }
}

TEST(ToolsTextTest, PhoneNumbersAreMaskedOnlyAtElevenCharacters) {
    EXPECT_EQ(Tools::formatPhoneNum("13812345678"), "138 **** 5678");
    EXPECT_EQ(Tools::formatPhoneNum("1381234567"), "");
    EXPECT_EQ(Tools::formatPhoneNum("138123456789"), "");
    EXPECT_EQ(Tools::formatPhoneNum(""), "");
    // Characters, not bytes, are counted: eleven Chinese characters are eleven.
    EXPECT_EQ(Tools::formatPhoneNum("一二三四五六七八九十〇"), "一二三 **** 八九十〇");
    // An emoji counts twice; one cut in half gives nothing rather than broken text.
    EXPECT_EQ(Tools::formatPhoneNum("12😀4567890"), "");
}

TEST(ToolsTextTest, VersionsLoseTheirDots) {
    EXPECT_EQ(Tools::formatVersionStr("2.1.3"), "213");
    EXPECT_EQ(Tools::formatVersionStr("213"), "213");
    EXPECT_EQ(Tools::formatVersionStr("1..2."), "12");
    EXPECT_EQ(Tools::formatVersionStr(""), "");
}

TEST(ToolsTextTest, RangesAreCountedInCharactersAndNeverReadPastTheEnd) {
    EXPECT_EQ(Tools::getStringWithRange("鲸鲸宝理财", 1, 2), "鲸宝");
    EXPECT_EQ(Tools::getStringWithRange("abc", 0, 3), "abc");
    EXPECT_EQ(Tools::getStringWithRange("abc", 3, 0), "");
    // Out of range: the empty text instead of the platform's range exception.
    EXPECT_EQ(Tools::getStringWithRange("abc", 2, 2), "");
    EXPECT_EQ(Tools::getStringWithRange("abc", 4, 0), "");
    EXPECT_EQ(Tools::getStringWithRange("abc", -1, 2), "");
    EXPECT_EQ(Tools::getStringWithRange("abc", 1, -1), "");
    EXPECT_EQ(Tools::getStringWithRange("a😀", 0, 2), "");  // half an emoji
}
