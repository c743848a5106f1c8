/*
 * Checks UTF-16 code-unit counting and the round trip to UTF-16 and back, then edits and slices
 * UTF-8 text by ranges given in UTF-16 units as {location, length}.
 */
#include "Platform/UIKit/Utf16.h"

#include <gtest/gtest.h>

TEST(Utf16Test, CountsUtf16UnitsLikeThePlatform) {
    EXPECT_EQ(platform::utf16Length(""), 0u);
    EXPECT_EQ(platform::utf16Length("abc123"), 6u);
    EXPECT_EQ(platform::utf16Length("密码至少为6位！"), 8u);
    // The emoji lies outside the Basic Multilingual Plane, so it takes a surrogate pair: 1 + 2 + 1
    // = 4 units.
    EXPECT_EQ(platform::utf16Length("a😀b"), 4u);
    EXPECT_EQ(platform::utf16Length("\xff\xfe"), 2u)
        << "each invalid byte counts as one replacement character";
    EXPECT_EQ(platform::fromUtf16(platform::toUtf16("鲸鲸 &=+😀")), "鲸鲸 &=+😀");
}

TEST(Utf16Test, ReplacesRangesAndRefusesOnesOutsideOrInsideACharacter) {
    struct Case {
        const char* text;
        platform::TextRange range;
        const char* replacement;
        std::optional<std::string> expected;
    };
    // {7, 0} inserts at the very end, and {2, 1} starts inside the emoji's surrogate pair. {2, 5}
    // runs past the end and {4, 0} starts past it. With {SIZE_MAX, 2}, location plus length
    // overflows size_t; it is still refused.
    const Case cases[] = {
        {"1380013", {7, 0}, "8", "13800138"},      {"1380013", {0, 3}, "", "0013"},
        {"鲸鲸宝", {1, 1}, "钱", "鲸钱宝"},        {"a😀b", {1, 2}, "", "ab"},
        {"a😀b", {2, 1}, "", std::nullopt},  // half of the emoji
        {"abc", {2, 5}, "x", std::nullopt},        {"abc", {4, 0}, "x", std::nullopt},
        {"abc", {SIZE_MAX, 2}, "x", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(replaceUtf16Range(c.text, c.range, c.replacement), c.expected) << c.text << " " << c.range;
    }
    // The emoji's pair starts at unit 1; an empty string gives the empty range at 0.
    EXPECT_EQ(platform::lastCharacterRange("a😀"), (platform::TextRange{1, 2}));
    EXPECT_EQ(platform::lastCharacterRange(""), (platform::TextRange{0, 0}));
    EXPECT_EQ(platform::utf16Substring("鲸鲸宝app", {2, 3}), "宝ap");
}
