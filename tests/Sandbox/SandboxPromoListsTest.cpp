// The promotion lists of the demo users: red packets (all, and those usable for a bid), the
// red-packet sharing record and texts, e-coupons, coupons and the invitation link.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

using platform::Value;
using sandbox::TestServer;
using sandbox::testing::SandboxClient;

// Zero-based pages of ten. The lists below hold twelve entries, so kPage1 gets two.
const sandbox::Params kPage0{{"pageNum", "0"}, {"pageSize", "10"}};
const sandbox::Params kPage1{{"pageNum", "1"}, {"pageSize", "10"}};

// Collects the distinct status values of the rows under msg.data; get<int64_t> expects each status
// as a JSON number.
std::set<int64_t> statuses(const Value& page) {
    std::set<int64_t> found;
    for (const auto& row : page["msg"]["data"]) found.insert(row["status"].get<int64_t>());
    return found;
}

// Same setup as the other sandbox fixtures: the server is declared before the client bound to it,
// and the demo user logs in before each test.
class SandboxPromoListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        client.fetchDefaultToken();
        ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    }

    TestServer server;
    SandboxClient client{server};
};

}  // namespace

TEST_F(SandboxPromoListsTest, TheRedPacketsAndECouponsOfTheDemoUserSpanTwoPagesOfEveryState) {
    for (const char* path : {"pay/coupon/cashred.htm", "prom/ecoupon/list.htm"}) {
        SCOPED_TRACE(path);
        const Value first = *client.post(path, kPage0, "1.0");
        const Value second = *client.post(path, kPage1, "1.0");
        ASSERT_EQ(first["success"], 1);
        EXPECT_EQ(first["msg"]["page"]["totalPage"], 2);
        EXPECT_EQ(first["msg"]["data"].size(), 10u);
        EXPECT_EQ(second["msg"]["data"].size(), 2u);
        std::set<int64_t> all = statuses(first);
        // merge moves the second page's statuses into the set, so all holds the union of both
        // pages.
        all.merge(statuses(second));
        EXPECT_TRUE(all.contains(3) && all.contains(4)) << "used and expired ones";
        // value("success", 0) also gives 0 when the key is absent. Either way, the unsigned
        // request must not succeed.
        EXPECT_EQ(client.post(path, kPage0)->value("success", 0), 0) << "the list is signed";
    }
    // Gathered over both e-coupon pages, the set must equal exactly these six names, none missing
    // and none extra.
    std::set<std::string> colours;
    for (const char* page : {"0", "1"}) {
        const Value answer =
            *client.post("prom/ecoupon/list.htm", {{"pageNum", page}, {"pageSize", "10"}}, "1.0");
        for (const auto& row : answer["msg"]["data"]) colours.insert(row["colorName"].get<std::string>());
    }
    EXPECT_EQ(colours,
              (std::set<std::string>{"yellow", "purple", "sky-blue", "dark-blue", "green", "orange"}));
}

TEST_F(SandboxPromoListsTest, TheChooserGetsThePacketsUsableForTheBid) {
    // This is a copy, so the shared kPage0 stays unchanged for other tests.
    sandbox::Params fields = kPage0;
    fields["claimSn"] = "JJ20261201003";
    fields["bidAmount"] = "1000";
    const Value usable = *client.post("pay/coupon/usableCashredNew.htm", fields, "1.0");
    ASSERT_EQ(usable["success"], 1);
    std::set<int64_t> ids;
    for (const auto& row : usable["msg"]["data"]) ids.insert(row["id"].get<int64_t>());
    // For claim JJ20261201003 and a bid of 1000, only these four packet ids are usable.
    EXPECT_EQ(ids, (std::set<int64_t>{8001, 8003, 8006, 8007}));
    fields["claimSn"] = "JJ404";
    EXPECT_EQ((*client.post("pay/coupon/usableCashredNew.htm", fields, "1.0"))["success"], 0);
}

TEST_F(SandboxPromoListsTest, SharingRecordTextsCouponsAndTheInvitation) {
    const Value record = *client.post("prom/queryRedpacRecord.htm", {}, "1.0");
    // remainAmount is a JSON number, compared as 12.5, not a formatted text.
    EXPECT_EQ(record["msg"]["remainAmount"], 12.5);
    EXPECT_EQ(record["msg"]["code"], "RP+0001");
    const Value texts = *client.post("prom/redpacket.htm", {}, "1.0");
    EXPECT_NE(texts["msg"]["targetUrl"].get<std::string>().find('?'), std::string::npos);
    EXPECT_TRUE(texts["msg"].contains("title") && texts["msg"].contains("desc"));

    const Value usable =
        *client.post("pay/pagecoupon/listByStatusAndType.htm",
                     {{"status", "2"}, {"type", "0,101"}, {"pageNum", "0"}, {"pageSize", "10"}});
    // Status 2 with the type list "0,101" finds exactly one entry.
    ASSERT_EQ(usable["msg"]["data"].size(), 1u) << "the interest ticket";
    EXPECT_EQ(usable["msg"]["data"][0]["status"], 2);
    const Value invitation = *client.post("prom/recommend_url.htm", {}, "", "1.1");
    EXPECT_FALSE(invitation["msg"]["content"].get<std::string>().empty());

    // A second client on the same server, logged in as the other demo user, whose sharing record
    // holds nothing.
    SandboxClient newcomer{server};
    newcomer.fetchDefaultToken();
    ASSERT_EQ(newcomer.login("13800000002", "jj123456")["success"], 1);
    EXPECT_EQ((*newcomer.post("prom/queryRedpacRecord.htm", {}, "1.0"))["msg"]["remainAmount"], 0);
    // A guest holding only the default token gets code 6, the session answer for paths that need a
    // login.
    SandboxClient guest{server};
    guest.fetchDefaultToken();
    EXPECT_EQ((*guest.post("prom/queryRedpacRecord.htm", {}, "1.0"))["success"], 6);
}
