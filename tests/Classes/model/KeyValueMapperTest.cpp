/*
 * These tests cover recordWithKeyValues, the lenient mapper, which never fails. Text fields take
 * text, numbers and booleans. Integer fields take numbers and decimal texts and truncate any
 * fraction. Nested lists keep only their dictionary rows. Any other kind of value leaves the field
 * at its default, and input that is not a dictionary gives a default record.
 */
#include <gtest/gtest.h>

#include "Classes/model/HomeListModel.h"
#include "Classes/model/MyAccountModel.h"
#include "Classes/model/MyP2pRecord.h"

using platform::Value;

TEST(KeyValueMapperTest, TextFieldsTakeTextsNumbersAndBooleans) {
    struct Case {
        const char* json;  // the value under "xjhbCount"; nullptr for a missing key
        const char* text;
    };
    // Booleans give "1" and "0". Lists, dictionaries, null and a missing key all give "".
    const Case cases[] = {
        {"\"3\"", "3"}, {"3", "3"},    {"0.5", "0.5"}, {"-2", "-2"},       {"true", "1"}, {"false", "0"},
        {"null", ""},   {nullptr, ""}, {"[1]", ""},    {"{\"a\": 1}", ""}, {"\"\"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json ? c.json : "missing");
        const Value answer =
            c.json ? Value::parse(std::string(R"({"xjhbCount": )") + c.json + "}") : Value::parse("{}");
        EXPECT_EQ(recordWithKeyValues<MyAccountModel>(answer).xjhbCount, c.text);
    }
}

TEST(KeyValueMapperTest, IntegerFieldsTakeNumbersAndDecimalTexts) {
    struct Case {
        const char* json;  // the value under "duration"; nullptr for a missing key
        int64_t value;
    };
    // A fraction is cut off whether it comes as a number or as text, so 12.9 gives 12. Text that
    // is not a number, such as "abc", gives 0, and true gives 1.
    const Case cases[] = {
        {"7", 7},    {"-1", -1},     {"\"-1\"", -1}, {"\"12\"", 12}, {"\"12.9\"", 12}, {"12.9", 12},
        {"true", 1}, {"\"abc\"", 0}, {"null", 0},    {nullptr, 0},   {"[7]", 0},       {"{}", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json ? c.json : "missing");
        const Value row =
            c.json ? Value::parse(std::string(R"({"duration": )") + c.json + "}") : Value::parse("{}");
        EXPECT_EQ(recordWithKeyValues<DataModel>(row).duration, c.value);
    }
}

TEST(KeyValueMapperTest, FloorRowsUseTheirOwnKeys) {
    // DataModel reads "id" into ID and its text from the key "desciption", so "description" leaves
    // desc empty.
    const DataModel row = recordWithKeyValues<DataModel>(Value::parse(R"({"id": 7, "description": "d"})"));
    EXPECT_EQ(row.ID, 7);
    EXPECT_EQ(row.desc, "");
    EXPECT_EQ(recordWithKeyValues<DataModel>(Value::parse(R"({"desciption": "d"})")).desc, "d");
}

TEST(KeyValueMapperTest, FloorListsTakeOnlyDictionaries) {
    // data must be a list: a number, a dictionary or null all leave it empty.
    EXPECT_TRUE(recordWithKeyValues<HomeListModel>(Value::parse(R"({"passed": 3})")).data.empty());
    EXPECT_TRUE(recordWithKeyValues<HomeListModel>(Value::parse(R"({"data": {"id": 1}})")).data.empty());
    EXPECT_TRUE(recordWithKeyValues<HomeListModel>(Value::parse(R"({"data": null})")).data.empty());

    // Only elements 0 and 5 of the six are dictionaries, so two rows remain with ids 1 and 3. The
    // negative passed gives 0, while 2^64 - 1 is kept whole.
    const HomeListModel list = recordWithKeyValues<HomeListModel>(
        Value::parse(R"({"data": [{"id": 1}, 5, null, "x", [2], {"id": 3}], "passed": -4})"));
    ASSERT_EQ(list.data.size(), 2u);
    EXPECT_EQ(list.data[0].ID, 1);
    EXPECT_EQ(list.data[1].ID, 3);
    EXPECT_EQ(list.passed, 0u);
    EXPECT_EQ(recordWithKeyValues<HomeListModel>(Value::parse(R"({"passed": 18446744073709551615})")).passed,
              UINT64_MAX);
}

TEST(KeyValueMapperTest, AnythingButADictionaryGivesAnEmptyRecord) {
    // A list, an empty ValueRef and null all equal a default-built record.
    EXPECT_EQ(recordWithKeyValues<MyP2pFinish>(Value::parse("[1, 2]")), MyP2pFinish{});
    EXPECT_EQ(recordWithKeyValues<BaseInfoModel>(platform::ValueRef()), BaseInfoModel{});
    EXPECT_EQ(recordWithKeyValues<HomeListModel>(Value::parse("null")), HomeListModel{});
}
