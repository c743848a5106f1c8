#include "Platform/Foundation/Md5.h"

#include <gtest/gtest.h>

TEST(Md5Test, KnownDigestsInLowerCaseHex) {
    EXPECT_EQ(platform::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(platform::md5Hex("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    // UTF-8 bytes are digested as they are.
    EXPECT_EQ(platform::md5Hex("鲸鲸"), "b1af18fa03f7ae8eb6abc062b89fbff3");
    // Bytes after a NUL count too.
    EXPECT_NE(platform::md5Hex(std::string_view("a\0b", 3)), platform::md5Hex("a"));
}
