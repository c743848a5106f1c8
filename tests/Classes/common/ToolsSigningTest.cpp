/*
 * Pins the signatures made by Tools::signPara and signParaPro. The caller's values are given a
 * channel, a version and the stored token. They are ordered by key, each non-empty value is
 * followed by "|", and the fixed salt is appended. The result is the lowercase hex MD5 of that
 * text. The comment beside each case shows the joined text before the salt. The two methods differ
 * only in the version they add. The file also covers sortDic's key order and md5 on its own.
 */
#include <gtest/gtest.h>

#include "Classes/common/Tools.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Testing/PlatformTestScope.h"

using platform::Config;
using platform::Value;
using platform::testing::PlatformTestScope;

namespace {

// 128 letters and digits, like the real salt; the digests below were computed independently
// over "<values>" + this salt.
const std::string kTestSalt =
    "TestSalt0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "TestSalt0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";

class ToolsSigningTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every expected digest depends on this exact salt, so a different length would fail every
        // case in a way that is hard to read.
        ASSERT_EQ(kTestSalt.size(), 128u);
        Config::install(
            std::make_shared<Config>(Config::fromJson(Value{{"apiBaseURL", "https://127.0.0.1:1/api/"},
                                                            {"webSiteURL", "https://127.0.0.1:1/"},
                                                            {"webPagesBaseURL", "https://127.0.0.1:1/m/"},
                                                            {"signingSalt", kTestSalt}})));
    }
    PlatformTestScope scope;
};

}  // namespace

TEST_F(ToolsSigningTest, WorkedExampleWithoutToken) {
    // "ios|1|10|1.0|" + salt: channel, pageNum, pageSize, version.
    EXPECT_EQ(Tools::signPara(Value{{"pageNum", "1"}, {"pageSize", "10"}}),
              "1cab738eae661c76f38adbd05d2921aa");
    // The same values under the version of the newer interface: "ios|1|10|1.1|".
    EXPECT_EQ(Tools::signParaPro(Value{{"pageNum", "1"}, {"pageSize", "10"}}),
              "47b337e41ae3cf8a6c04552968d066bc");
}

// The login token "tok" is chosen over the default token "other". Sorted keys channel, pageNum,
// pageSize, token, version give "ios|1|10|tok|1.0|".
TEST_F(ToolsSigningTest, TokenSortsBetweenPageSizeAndVersionAndLoginTokenWins) {
    scope.defaults().setObject("other", SessionKey::defauleToken);
    scope.defaults().setObject("tok", SessionKey::loginToken);
    // "ios|1|10|tok|1.0|"
    EXPECT_EQ(Tools::signPara(Value{{"pageSize", "10"}, {"pageNum", "1"}}),
              "635776a69f23233a1d5cb643b28f4491");
}

// With no token stored, the caller's channel, version and token are all replaced. The digest
// therefore equals the token-less one in WorkedExampleWithoutToken.
TEST_F(ToolsSigningTest, CallersChannelVersionAndTokenAreOverwritten) {
    const Value forged{{"pageNum", "1"},
                       {"pageSize", "10"},
                       {"channel", "android"},
                       {"version", "9.9"},
                       {"token", "forged"}};
    EXPECT_EQ(Tools::signPara(forged), "1cab738eae661c76f38adbd05d2921aa");
    EXPECT_EQ(forged["token"], "forged");  // the caller's dictionary is left alone
}

// Empty texts and nulls add no segment, but a single space is a value and adds " |".
TEST_F(ToolsSigningTest, EmptyTextsAndNullsAddNothingButABlankCounts) {
    const struct {
        Value params;
        const char* digest;
    } cases[] = {
        {Value::object(), "3923fbcd33adb4dc6ffc44cf7df736ad"},                        // ios|1.0|
        {Value{{"a", ""}, {"b", nullptr}}, "3923fbcd33adb4dc6ffc44cf7df736ad"},       // ios|1.0|
        {Value{{"pageNum", " "}}, "761568f86af16e9b0ae110501447a118"},                // ios| |1.0|
        {Value{{"alpha", "10"}, {"Zeta", "1"}}, "631e1cc67d3357a91e4804bd6dc97887"},  // 1|10|ios|1.0|
    };
    for (const auto& c : cases) EXPECT_EQ(Tools::signPara(c.params), c.digest) << c.params.dump();
    EXPECT_EQ(Tools::signParaPro(Value::object()), "870e32c7bfbaafcf999093da9686baf3");  // ios|1.1|
}

// "Zeta" sorts before "channel", giving "x|ios|1.0|". "zeta" and "yeti" both sort after "version",
// so both give "ios|1.0|x|".
TEST_F(ToolsSigningTest, KeysAreNotSignedOnlyTheirOrderCounts) {
    // "Zeta" sorts before "channel" (upper case first), so its value comes first.
    EXPECT_NE(Tools::signPara(Value{{"Zeta", "x"}}), Tools::signPara(Value{{"zeta", "x"}}));
    EXPECT_EQ(Tools::signPara(Value{{"zeta", "x"}}), Tools::signPara(Value{{"yeti", "x"}}));
}

// Ordering is by character code: digits come before upper case, upper case before lower case, and
// "page" before "pageNum" because a prefix sorts first.
TEST_F(ToolsSigningTest, SortDicOrdersByCharacterCode) {
    const Value sorted = Tools::sortDic(Value{{"page", "1"}, {"Page", "2"}, {"pageNum", "3"}, {"9", "4"}});
    std::vector<std::string> keys;
    for (const auto& item : sorted.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"9", "Page", "page", "pageNum"}));
    EXPECT_EQ(sorted["pageNum"], "3");
}

// The first two are the standard MD5 test vectors; the third checks that the UTF-8 bytes of
// non-ASCII text are hashed.
TEST_F(ToolsSigningTest, Md5IsLowerCaseHexOfUtf8) {
    EXPECT_EQ(Tools::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Tools::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Tools::md5("鲸鲸"), "b1af18fa03f7ae8eb6abc062b89fbff3");
}
