/*
 * Checks resolving references against a page address, telling web addresses and their schemes
 * apart, and percent-escaping an address so that an already escaped one comes back unchanged.
 */
#include "Platform/UIKit/WebAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(WebAddressTest, ResolvesReferencesAgainstThePage) {
    const std::string page = "https://h.example:8443/api/pay/recharge.htm?card_no=1#top";
    // Dot segments are removed, and going above the root stops at the root. A query alone keeps
    // the page's path but drops its fragment, while a fragment alone keeps the query. An empty
    // reference drops only the fragment. The scheme is lowercased while the host keeps its case,
    // and a non-web scheme stays as given.
    const std::pair<const char*, const char*> cases[] = {
        {"return.htm", "https://h.example:8443/api/pay/return.htm"},
        {"./x/../y.htm?a=1", "https://h.example:8443/api/pay/y.htm?a=1"},
        {"../../up.htm", "https://h.example:8443/up.htm"},
        {"../../../../past-root.htm", "https://h.example:8443/past-root.htm"},
        {"/pay/return_url.htm?ticket=7", "https://h.example:8443/pay/return_url.htm?ticket=7"},
        {"//other.example/p", "https://other.example/p"},
        {"?only=query", "https://h.example:8443/api/pay/recharge.htm?only=query"},
        {"#frag", "https://h.example:8443/api/pay/recharge.htm?card_no=1#frag"},
        {"", "https://h.example:8443/api/pay/recharge.htm?card_no=1"},
        {"HTTP://Else.example/A/./B", "http://Else.example/A/B"},
        {"tel:4008000000", "tel:4008000000"},
    };
    for (const auto& [reference, expected] : cases) {
        EXPECT_EQ(platform::resolveWebAddress(page, reference), expected) << reference;
    }
    // A base with no path resolves as if its path were "/".
    EXPECT_EQ(platform::resolveWebAddress("https://h.example", "a.htm"), "https://h.example/a.htm");
}

TEST(WebAddressTest, TellsWebAddressesAndEscapesOnlyWhatMayNotStandInOne) {
    EXPECT_TRUE(platform::isWebAddress("https://127.0.0.1:9/x"));
    EXPECT_TRUE(platform::isWebAddress("HTTP://h"));
    // An empty host, a bare relative path and a non-http scheme are all refused.
    EXPECT_FALSE(platform::isWebAddress("https:///no-host"));
    EXPECT_FALSE(platform::isWebAddress("pay/recharge.htm"));
    EXPECT_FALSE(platform::isWebAddress("tel:10086"));
    EXPECT_EQ(platform::webAddressScheme("WeiXin://pay"), "weixin");
    // A space before the colon means there is no scheme, giving the empty string.
    EXPECT_EQ(platform::webAddressScheme("no scheme:here"), "");

    const std::string signed_ = "https://h/api/pay/recharge/bindcard.htm?name=陈 晓&idNumber=1&sign=ab#x";
    // The non-ASCII name and the space become %XX escapes of their UTF-8 bytes, while ?, &, = and
    // # keep their meaning.
    EXPECT_EQ(platform::escapeWebAddress(signed_),
              "https://h/api/pay/recharge/bindcard.htm?name=%E9%99%88%20%E6%99%93&idNumber=1&sign=ab#x");
    // An escaped address comes back unchanged.
    EXPECT_EQ(platform::escapeWebAddress(platform::escapeWebAddress(signed_)),
              platform::escapeWebAddress(signed_));
    EXPECT_EQ(platform::escapeWebAddress("https://h/a?q=<\"|\">"), "https://h/a?q=%3C%22%7C%22%3E");
}

}  // namespace
