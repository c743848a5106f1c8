/*
 * Tests the property-list reader and writer. A value of every kind is written to an XML file and
 * read back unchanged, and a binary list built with libplist is read. Text that is not a whole
 * property list is rejected, and XML is refused for nulls and for dates outside the writable
 * range.
 */
#include "Platform/Foundation/PropertyList.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Testing/PlatformTestScope.h"

using platform::makeDate;
using platform::parsePropertyList;
using platform::propertyListXml;
using platform::Value;
using platform::ValueRef;
using platform::testing::PlatformTestScope;

TEST(PropertyListTest, EveryKindRoundTripsThroughAnXmlFileInOrder) {
    PlatformTestScope scope;
    // The scope's fixed start time makes the written date known, so its XML text can be checked.
    const auto when = PlatformTestScope::startTime();
    Value gestures = Value::array({Value{{"13800138000", "$pbkdf2$..."}}});
    // Keys are unsorted, with "z text" first, so the round trip shows that order is kept. The text
    // holds XML specials and quotes, and large is 2^53+1, which a double cannot hold exactly.
    Value original = {{"z text", "鲸鲸 <&> \"quoted\""},
                      {"integer", -42},
                      {"large", 9007199254740993LL},
                      {"real", 0.1},
                      {"flag", false},
                      {"date", makeDate(when)},
                      {"data", Value::binary({0, 1, 2, 255})},
                      {"gestures", gestures},
                      {"empty", Value::object()}};
    const auto path = scope.home() / "Library" / "Caches" / "UserGesture.plist";
    ASSERT_TRUE(platform::writePropertyListFile(path, original));

    auto read = platform::readPropertyListFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, original);  // order, kinds and values all kept
    EXPECT_EQ(ValueRef(*read)["date"].dateValue(), when);
    // In XML the date is written as UTC text.
    EXPECT_NE(platform::readFileBytes(path)->find("<date>2026-12-01T02:00:00Z</date>"), std::string::npos);
}

TEST(PropertyListTest, ReadsBinaryListsAndRejectsWhatIsNotOne) {
    // A binary property list as the platform writes it: {"k": ["a", 7]}.
    plist_t dict = plist_new_dict();
    // The dict takes ownership of the array on insertion, so freeing the dict frees both.
    plist_t array = plist_new_array();
    plist_array_append_item(array, plist_new_string("a"));
    plist_array_append_item(array, plist_new_uint(7));
    plist_dict_set_item(dict, "k", array);
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(dict, &bytes, &length);
    plist_free(dict);
    ASSERT_NE(bytes, nullptr);
    const std::string binary(bytes, length);
    // Freed with libplist's own function once copied into binary.
    plist_to_bin_free(bytes);
    // Binary property lists begin with bplist.
    ASSERT_EQ(binary.substr(0, 6), "bplist");
    auto parsed = parsePropertyList(binary);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, (Value{{"k", Value::array({"a", 7})}}));

    // Empty input, plain text and XML cut off inside a dict are all rejected.
    EXPECT_FALSE(parsePropertyList(""));
    EXPECT_FALSE(parsePropertyList("not a plist <"));
    EXPECT_FALSE(parsePropertyList("<?xml version=\"1.0\"?><plist><dict><key>a</key>"));
}

TEST(PropertyListTest, NullsAndOutOfRangeDatesCannotBeWritten) {
    // A null has no property-list form, whether alone or nested in an array, so writing fails.
    EXPECT_FALSE(propertyListXml(Value()));
    EXPECT_FALSE(propertyListXml(Value{{"a", Value::array({1, nullptr})}}));
    // Two hundred years after the epoch is outside the date range the writer accepts.
    EXPECT_FALSE(
        propertyListXml(makeDate(std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 200)))));
    // An empty array is still writable.
    EXPECT_TRUE(propertyListXml(Value::array()));
}
