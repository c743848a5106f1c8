/*
 * Checks form encoding. percentEncode leaves letters, digits and -._~ as they are and writes every
 * other byte, including UTF-8 bytes and NUL, as %XX with capital hex. encodeForm joins the fields
 * in the given order. appendQuery puts the encoded fields into a URL's query.
 */
#include "Platform/Net/FormEncoding.h"

#include <gtest/gtest.h>

using platform::appendQuery;
using platform::encodeForm;
using platform::percentEncode;

TEST(FormEncodingTest, EveryByteButTheUnreservedOnesIsPercentEncoded) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    for (const Case& c :
         {Case{"", ""}, Case{"abcXYZ019-._~", "abcXYZ019-._~"}, Case{"鲸鲸", "%E9%B2%B8%E9%B2%B8"},
          Case{"a b", "a%20b"}, Case{"&=+", "%26%3D%2B"}, Case{"?#/%", "%3F%23%2F%25"}, Case{"1.1", "1.1"}}) {
        EXPECT_EQ(percentEncode(c.text), c.encoded) << c.text;
    }
    // The string is built with an explicit length of 3 so that the NUL stays inside it instead of
    // ending it.
    EXPECT_EQ(percentEncode(std::string("a\0b", 3)), "a%00b");
}

TEST(FormEncodingTest, FormKeepsFieldOrderAndEncodesKeysAndValues) {
    EXPECT_EQ(encodeForm({}), "");
    // Duplicate keys are kept, in their order, and an empty value gives "empty=" with nothing
    // after the sign.
    EXPECT_EQ(encodeForm({{"token", "t+1"}, {"a=b", "c&d"}, {"empty", ""}, {"token", "again"}}),
              "token=t%2B1&a%3Db=c%26d&empty=&token=again");
}

TEST(FormEncodingTest, QueryIsAddedWithTheRightSeparatorAndBeforeTheFragment) {
    const platform::FormFields fields{{"channel", "ios"}, {"q", "鲸 #1"}};
    struct Case {
        const char* url;
        const char* expected;
    };
    // The separator is '?' when the URL has no query and '&' after an existing one. No separator
    // is added when the URL already ends in '?' or '&'. The fields go before any '#', and a '?'
    // inside the fragment does not count as a query.
    for (const Case& c : {
             Case{"https://h/p.htm", "https://h/p.htm?channel=ios&q=%E9%B2%B8%20%231"},
             Case{"https://h/p.htm?a=1", "https://h/p.htm?a=1&channel=ios&q=%E9%B2%B8%20%231"},
             Case{"https://h/p.htm?", "https://h/p.htm?channel=ios&q=%E9%B2%B8%20%231"},
             Case{"https://h/p.htm?a=1&", "https://h/p.htm?a=1&channel=ios&q=%E9%B2%B8%20%231"},
             Case{"https://h/p.htm#top", "https://h/p.htm?channel=ios&q=%E9%B2%B8%20%231#top"},
             Case{"https://h/p.htm?a=1#x?y", "https://h/p.htm?a=1&channel=ios&q=%E9%B2%B8%20%231#x?y"},
         }) {
        EXPECT_EQ(appendQuery(c.url, fields), c.expected) << c.url;
    }
    // Empty fields leave the URL unchanged, with no stray '?'.
    EXPECT_EQ(appendQuery("https://h/p.htm#top", {}), "https://h/p.htm#top");
}
