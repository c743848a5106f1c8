// The asset overview's and the asset summary's figures against a sandbox started in this
// process: they follow the demo users' balance, 鲸鲸宝, claims and funds.
#include <gtest/gtest.h>

#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

using platform::Value;
using sandbox::TestServer;
using sandbox::testing::SandboxClient;

class SandboxAssetOverviewTest : public ::testing::Test {
protected:
    // A fatal ASSERT here ends only this helper, not the calling test. The default token is
    // fetched first because the login post is signed with it.
    void logIn(const char* mobile) {
        ASSERT_FALSE(client.fetchDefaultToken().empty());
        ASSERT_EQ(client.login(mobile, "jj123456")["success"], 1);
    }

    TestServer server;
    SandboxClient client{server};
};

// The seven formatted fields of user/assetInfo.htm's msg. A new user's overview has each of them
// at "0.00".
constexpr const char* kOverviewFields[] = {"totalIncomeF",         "totalAmountF", "balanceF",
                                           "jjbAmountF",           "p2pAmountF",   "fpAmountF",
                                           "claimsTransferAmountF"};

}  // namespace

TEST_F(SandboxAssetOverviewTest, TheDemoUsersOverviewSplitsTheClaimsAndAddsUpToTheTabsTotal) {
    logIn("13800000001");
    // Signed with version 1.0. value_or turns a failed transfer into an empty Value, so the ASSERT
    // below fails instead of reading an absent answer.
    const Value overview = client.post("user/assetInfo.htm", {}, "1.0").value_or(Value());
    ASSERT_EQ(overview["success"], 1) << overview.dump();
    const Value& msg = overview["msg"];
    // The total is 52,380.50 + 5,038.78 + 61,000.00 + 30,000.00 + 8,000.00, which adds up to
    // 156,419.28.
    EXPECT_EQ(msg["totalAmountF"], "156,419.28");
    EXPECT_EQ(msg["totalIncomeF"], "2,690.94")
        << "2,629.77 from the claims' periods received, 38.78 from 鲸鲸宝 and 22.39 from the funds";
    EXPECT_EQ(msg["balanceF"], "52,380.50");
    EXPECT_EQ(msg["jjbAmountF"], "5,038.78");
    EXPECT_EQ(msg["p2pAmountF"], "61,000.00");
    EXPECT_EQ(msg["fpAmountF"], "30,000.00");
    EXPECT_EQ(msg["claimsTransferAmountF"], "8,000.00");

    // Signed with version 1.1 and sent as version 1.1.
    const Value summary = client.post("asset/assetInfo.htm", {}, "1.1", "1.1").value_or(Value());
    ASSERT_EQ(summary["success"], 1) << summary.dump();
    // The overview's 61,000.00 of claims plus its 8,000.00 of claims transfers, listed here as one
    // figure.
    EXPECT_EQ(summary["msg"]["p2pAmountF"], "69,000.00");
    EXPECT_EQ(summary["msg"]["fpAmountF"], "30,000.00");
    EXPECT_EQ(summary["msg"]["jjbAmountF"], "5,038.78");
    EXPECT_EQ(summary["msg"]["freezeF"], "0.00");
    EXPECT_EQ(summary["msg"]["totalIncomeF"], "2,690.94");
    // The summary's total is the same sum of the parts it lists.
    EXPECT_EQ(summary["totalAssetF"], "156,419.28");
    EXPECT_EQ(summary["msg"]["totalAssetF"], "156,419.28");
}

TEST_F(SandboxAssetOverviewTest, ANewUsersOverviewIsAllZeroAndAnUnsignedAskIsRefused) {
    logIn("13800000002");
    const Value overview = client.post("user/assetInfo.htm", {}, "1.0").value_or(Value());
    ASSERT_EQ(overview["success"], 1) << overview.dump();
    for (const char* field : kOverviewFields) EXPECT_EQ(overview["msg"][field], "0.00") << field;

    // No signVersion, so nothing is signed. The transfer must still succeed, but the server must
    // not answer with success 1.
    const auto unsigned_ = client.post("user/assetInfo.htm", {});
    ASSERT_TRUE(unsigned_);
    EXPECT_NE((*unsigned_)["success"], 1);
}
