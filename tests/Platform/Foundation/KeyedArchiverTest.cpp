/*
 * Checks keyedArchive, which turns a value into a keyed-archive dictionary. Its $objects list
 * holds the texts, numbers, classes and containers, and containers refer to their members by
 * index. A repeated text or class is stored once, as the checks on the title and on the NSArray
 * class show. The local Unarchiver follows those references back from $top.root, so each test can
 * compare the decoded value with the original. The last test adds a round trip through a
 * property-list file with archiveRootObject and readPropertyListFile.
 */
#include "Platform/Foundation/KeyedArchiver.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/PropertyList.h"
#include "Platform/Testing/PlatformTestScope.h"

using platform::Value;
using platform::ValueRef;

namespace {

// A reference as written ({"CF$UID": n}) or as a property-list reader gives it back (n).
uint64_t uidOf(ValueRef reference) {
    // A freshly built archive holds references as {"CF$UID": n} dictionaries, while a file read
    // back gives plain integers. Both reduce to the index n.
    return reference.isDictionary() ? uint64_t(reference["CF$UID"].integerValue())
                                    : uint64_t(reference.integerValue());
}

// Reads an archive back the way an unarchiver does, following the references from "$top".
class Unarchiver {
public:
    explicit Unarchiver(const Value& archive) : objects_(archive["$objects"]) {}

    Value decode(uint64_t uid) const {
        const ValueRef entry = objects_[size_t(uid)];
        // An entry that is not a dictionary is a leaf value and is returned as a copy.
        if (!entry.isDictionary()) return entry.copy();  // a text, a number, a boolean
        // A dictionary entry's $class is itself a reference to a class entry, whose $classname
        // chooses how to rebuild it.
        const std::string cls = objects_[size_t(uidOf(entry["$class"]))]["$classname"].text();
        if (cls == "NSNull") return nullptr;
        if (cls == "NSArray") {
            Value array = Value::array();
            // Each member is a reference and is decoded recursively.
            for (const auto& member : *entry["NS.objects"].get()) array.push_back(decode(uidOf(member)));
            return array;
        }
        // Any other class name fails the test, but decoding goes on as a dictionary.
        EXPECT_EQ(cls, "NSDictionary");
        Value dictionary = Value::object();
        // NS.keys and NS.objects are parallel lists: key i pairs with object i, and each key
        // decodes to a text.
        for (size_t i = 0; i < entry["NS.keys"].size(); ++i)
            dictionary[decode(uidOf(entry["NS.keys"][i])).get<std::string>()] =
                decode(uidOf(entry["NS.objects"][i]));
        return dictionary;
    }

private:
    ValueRef objects_;
};

// Two products share a title and one holds a repeated tag. Together they include a null, a
// boolean, reals and a large integer, covering deduplication and each kind.
const Value kProducts = Value::parse(R"([
    {"id": "1003", "title": "鲸鲸优选 3号", "yieldRate": 9.5, "expires": 6, "hot": true, "tag": null},
    {"id": "1004", "title": "鲸鲸优选 3号", "tags": ["新手", "新手"], "issuePrice": 2000000}
])");

TEST(KeyedArchiverTest, AnArchiveReadsBackAsTheValueThroughItsReferences) {
    const Value archive = platform::keyedArchive(kProducts);
    EXPECT_EQ(archive["$archiver"], "NSKeyedArchiver");
    EXPECT_EQ(archive["$version"], 100000);
    EXPECT_EQ(archive["$objects"][0], "$null");
    // The root reference in $top must lead back to the whole value.
    EXPECT_EQ(Unarchiver(archive).decode(uidOf(archive["$top"]["root"])), kProducts);
    // A text that occurs several times is one entry, and so is each class.
    size_t titles = 0, arrayClasses = 0;
    for (const auto& entry : archive["$objects"]) {
        titles += entry == "鲸鲸优选 3号";
        // Counts class entries naming NSArray; there must be exactly one for both arrays.
        arrayClasses += entry.is_object() && entry.value("$classname", "") == "NSArray";
    }
    EXPECT_EQ(titles, 1u);
    EXPECT_EQ(arrayClasses, 1u);
}

TEST(KeyedArchiverTest, AMissingRootArchivesNothing) {
    // An empty ValueRef means no root: it becomes reference 0, the "$null" entry, and nothing else
    // is archived.
    const Value archive = platform::keyedArchive(ValueRef());
    EXPECT_EQ(uidOf(archive["$top"]["root"]), 0u);
    EXPECT_EQ(archive["$objects"], Value::array({"$null"}));
}

TEST(KeyedArchiverTest, TheFileIsAPropertyListThatReadsBackToTheValue) {
    platform::testing::PlatformTestScope scope;
    const auto file = scope.home() / "Documents" / "archive.plist";
    std::filesystem::create_directories(file.parent_path());
    // The file must read back, through the property-list reader, into the same archive.
    ASSERT_TRUE(platform::archiveRootObject(kProducts, file));
    const auto read = platform::readPropertyListFile(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(Unarchiver(*read).decode(uidOf((*read)["$top"]["root"])), kProducts);
}

}  // namespace
