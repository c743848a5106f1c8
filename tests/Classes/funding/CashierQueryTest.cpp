// The one builder of the web cashier's query, row by row of its callers.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "Classes/funding/CashierQuery.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/Md5.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "support/PlatformHostsConfig.h"

using platform::Decimal;
using platform::Value;

namespace {

// Installs the hosts config, which gives the API base and the salt. It also stores "dtok" and
// "ltok" under the two session-token keys, so the expected queries can spell out which token went.
class CashierQueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::installPlatformHostsConfig();
        scope.defaults().setObject("dtok", SessionKey::defauleToken);
        scope.defaults().setObject("ltok", SessionKey::loginToken);
    }
    // The signature as the server checks it: non-empty values in ascending key order, each
    // followed by "|", then the salt.
    static std::string signOf(const std::string& joinedValues) {
        // The caller must pass values already joined in ascending key order with a trailing "|".
        // The salt is appended here before hashing.
        return platform::md5Hex(joinedValues + testsupport::kHostsTestSalt);
    }
    // Keeps the order of query.fields, so comparing with a row's keys checks order as well as
    // membership.
    static std::vector<std::string> keysOf(const CashierQuery& query) {
        std::vector<std::string> keys;
        for (const auto& field : query.fields) keys.push_back(field.first);
        return keys;
    }
    platform::testing::PlatformTestScope scope;
};

// One caller's expected query. The position of "sign" in keys differs between callers, and the
// test holds each to its own.
struct Row {
    const char* caller;
    std::function<CashierQuery()> build;
    const char* path;
    const char* title;
    std::vector<std::string> keys;
    // isBind, isrenzheng, isP2P, isJJB, isFound, isBuy
    std::array<bool, 6> flags;
    const char* orderId;
};

}  // namespace

TEST_F(CashierQueryTest, EachCallerSendsItsKeysInItsOrderWithItsPathTitleAndFlags) {
    // Both order rows, the fund row and the older transfer-in row capture this 80.5 by reference.
    // The rows vector is used only inside this test, where part stays alive.
    const Decimal part = *Decimal::parse("80.5");
    const std::vector<Row> rows = {
        {"recharge",
         [] { return CashierQuery::recharge("6222", "100"); },
         "pay/recharge.htm",
         "充值",
         {"card_no", "money_order", "sign", "token", "channel", "version"},
         {1, 0, 0, 0, 0, 0},
         ""},
        {"first card",
         [] { return CashierQuery::rechargeWithFirstCard("6222 0000", "100"); },
         "pay/recharge.htm",
         "充值",
         {"card_no", "money_order", "sign", "token", "channel", "version"},
         {1, 0, 0, 0, 0, 0},
         ""},
        {"binding",
         [] { return CashierQuery::realNameBinding("110", "张三", "6222"); },
         "pay/recharge/bindcard.htm",
         "实名绑卡",
         {"idNumber", "name", "card_no", "token", "channel", "version", "sign"},
         {0, 1, 0, 0, 0, 0},
         ""},
        {"order claim",
         [&] { return CashierQuery::orderPayment("6222", part, "O1", "1", false, "100.00"); },
         "pay/recharge.htm",
         "充值",
         {"card_no", "money_order", "orderId", "orderType", "token", "channel", "version", "sign"},
         {0, 0, 1, 0, 0, 0},
         "O1"},
        {"order wealth",
         [&] { return CashierQuery::orderPayment("6222", part, "O2", "4", true, "100.00"); },
         "pay/recharge.htm",
         "充值",
         {"card_no", "money_order", "orderId", "orderType", "token", "channel", "version", "sign"},
         {0, 0, 0, 1, 0, 0},
         "O2"},
        {"older",
         [] { return CashierQuery::olderPurchase("6222", "80.50", "O3"); },
         "pay/recharge.htm",
         "充值",
         {"card_no", "money_order", "orderId", "sign", "token", "channel", "version"},
         {0, 0, 0, 0, 0, 1},
         "O3"},
        {"fund",
         [&] { return CashierQuery::fundPurchase("6222", part, Value("F4"), Value("3")); },
         "pay/recharge.htm",
         "投资",
         {"card_no", "money_order", "orderId", "orderType", "sign", "token", "channel", "version"},
         {0, 0, 0, 0, 1, 1},
         "F4"},
        {"older transfer-in",
         [&] { return CashierQuery::olderTransferIn("6222", part, Value("J5"), Value("4")); },
         "pay/recharge.htm",
         "投资",
         {"card_no", "money_order", "orderId", "orderType", "sign", "token", "channel", "version"},
         {0, 0, 0, 1, 0, 1},
         "J5"},
    };
    // Each row builds its query once. It is then compared on URL, title, key order, the six flags,
    // order id and leading '?'.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caller);
        const CashierQuery query = row.build();
        EXPECT_EQ(query.urlStr, std::string(testsupport::kApiBase) + row.path);
        EXPECT_EQ(query.title, row.title);
        EXPECT_EQ(keysOf(query), row.keys);
        // Packs the flags in the order of Row's flag comment. For example, orderPayment with false
        // sets only isP2P, and with true only isJJB.
        EXPECT_EQ((std::array<bool, 6>{query.isBind, query.isrenzheng, query.isP2P, query.isJJB,
                                       query.isFound, query.isBuy}),
                  row.flags);
        EXPECT_EQ(query.orderId, row.orderId);
        // The query begins with '?' so it can be appended straight onto urlStr.
        EXPECT_EQ(query.queryStr.front(), '?');
    }
}

// Each value is percent-encoded on its own in the query, while the signature hashes the raw
// values. A blank becomes %20, "&" %26 and "=" %3D, so the name stays one field.
TEST_F(CashierQueryTest, ValuesAreEncodedOneByOneAndSignedRaw) {
    // A typed name with a blank, "&" and "=" stays one value: no field is added or cut.
    const CashierQuery binding = CashierQuery::realNameBinding("11010519491231002X", "测 试&名=x", "6222 1");
    // Sorted: card_no, channel, idNumber, name, token, version.
    const std::string sign = signOf("6222 1|ios|11010519491231002X|测 试&名=x|ltok|1.0|");
    EXPECT_EQ(binding.queryStr,
              "?idNumber=11010519491231002X&name=%E6%B5%8B%20%E8%AF%95%26%E5%90%8D%3Dx&card_no=6222%201"
              "&token=ltok&channel=ios&version=1.0&sign=" +
                  sign);

    // The first-card recharge sends the card number without blanks; an amount typed with "#"
    // cannot cut the query into a fragment.
    const CashierQuery recharge = CashierQuery::rechargeWithFirstCard(" 6222 0000 1111 ", "1#2");
    EXPECT_EQ(recharge.queryStr,
              "?card_no=622200001111&money_order=1%232&sign=" + signOf("622200001111|ios|1#2|ltok|1.0|") +
                  "&token=ltok&channel=ios&version=1.0");
}

// The empty orderId still appears as "orderId=". Because empty values are skipped in the join, the
// signature runs card_no 6222, channel, money_order 0.50, orderType 1, token, version with no
// orderId slot.
TEST_F(CashierQueryTest, AnEmptyOrderIdGoesBareAndIsLeftOutOfTheSignature) {
    // With the login token gone the builder falls back to the default token, so dtok is both sent
    // and signed.
    scope.defaults().removeObjectForKey(SessionKey::loginToken);  // the default token then
    const CashierQuery query =
        CashierQuery::orderPayment("6222", *Decimal::parse("0.5"), "", "1", false, "0.50");
    EXPECT_EQ(query.queryStr,
              "?card_no=6222&money_order=0.50&orderId=&orderType=1&token=dtok&channel=ios"
              "&version=1.0&sign=" +
                  signOf("6222|ios|0.50|1|dtok|1.0|"));
    EXPECT_EQ(query.moneyString, "0.50");

    // A fund order answer without a true id sends it empty too.
    const CashierQuery fund = CashierQuery::fundPurchase("6222", Decimal(10), Value(nullptr), Value(" "));
    EXPECT_NE(fund.queryStr.find("&orderId=&orderType=&sign="), std::string::npos);
    EXPECT_EQ(fund.orderId, "");
}
