/*
 * Feeds Tools::dictionaryWithContentsOfData an XML property list and a binary one that hold the
 * same dictionary, and expects both to dump to the same JSON text. It expects no result for a
 * binary list whose root is not a dictionary, for plain text and for empty input.
 */
#include <gtest/gtest.h>

#include "Classes/common/Tools.h"

namespace {

// Turns each pair of hex digits into one byte; a trailing unpaired digit is skipped, and a pair
// that is not hex makes stoi throw.
std::string fromHex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(char(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

}  // namespace

TEST(ToolsDataTest, OnlyADictionaryPropertyListIsRead) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist "
        "version=\"1.0\"><dict><key>a</key><string>鲸</string><key>n</key><integer>3</integer></dict></"
        "plist>";
    const auto fromXml = Tools::dictionaryWithContentsOfData(xml);
    ASSERT_TRUE(fromXml);
    // The string stays text and the integer stays a number in the dump.
    EXPECT_EQ(fromXml->dump(), R"({"a":"鲸","n":3})");

    // {"a": "鲸", "n": 3} in the binary form
    const auto fromBinary = Tools::dictionaryWithContentsOfData(fromHex(
        "62706c6973743030d2010203045161516e619cb81003080d0f11140000000000000101000000000000000500000000000000"
        "000000000000000016"));
    ASSERT_TRUE(fromBinary);
    EXPECT_EQ(fromBinary->dump(), R"({"a":"鲸","n":3})");

    // [1] in the binary form: a property list, but not a dictionary
    EXPECT_FALSE(Tools::dictionaryWithContentsOfData(fromHex(
        "62706c6973743030a1011001080a000000000000010100000000000000020000000000000000000000000000000c")));
    EXPECT_FALSE(Tools::dictionaryWithContentsOfData("not a property list"));
    EXPECT_FALSE(Tools::dictionaryWithContentsOfData(""));
}
