// The demo user's records as the record screens ask for them: bids by status, a holding's
// detail with its receipt plan, and the contract page.
#include <gtest/gtest.h>

#include <set>

#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

using platform::Value;
using sandbox::TestServer;
using sandbox::testing::SandboxClient;

class SandboxRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        client.fetchDefaultToken();
        ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    }

    Value bids(const std::string& status, const std::string& page = "0") {
        auto answer = client.post("inverstment/bidLogs.htm",
                                  {{"pageNum", page}, {"pageSize", "10"}, {"status", status}}, "1.0");
        return answer ? (*answer)["data"] : Value();
    }
    Value detail(const std::string& receiveId) {
        auto answer = client.post("inverstment/receiveInfo.htm", {{"receiveId", receiveId}}, "1.1", "1.1");
        return answer ? *answer : Value();
    }

    TestServer server;
    SandboxClient client{server};
};

}  // namespace

// Statuses as the investment records' tabs name them: 1 raising, 2 being repaid, 3 failed, 4
// repaid.
TEST_F(SandboxRecordsTest, EachStatusFromOneToFourListsOnlyItsBids) {
    const struct {
        const char* status;
        size_t firstPage, secondPage;
    } cases[] = {{"1", 0, 0}, {"2", 10, 1}, {"3", 1, 0}, {"4", 10, 0}, {"0", 10, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const Value first = bids(c.status);
        ASSERT_TRUE(first.is_array());
        EXPECT_EQ(first.size(), c.firstPage);
        EXPECT_EQ(bids(c.status, "1").size(), c.secondPage);
        if (std::string(c.status) == "0") continue;
        for (const auto& bid : first) EXPECT_EQ(std::to_string(bid["status"].get<int>()), c.status);
    }
}

TEST_F(SandboxRecordsTest, AHoldingsDetailCarriesItsTermAmountsProgressAndPlan) {
    // Monthly interest on 12,000.00 at 9 % and a reward of 0.3 % with the principal at the end;
    // eight of twelve periods are in (one late), one is overdue.
    const Value answer = detail("5010");
    ASSERT_EQ(answer["success"], 1) << answer.dump();
    const Value& msg = answer["msg"];
    EXPECT_EQ(msg["duration"], 12);
    EXPECT_EQ(msg["durationUnit"], false);
    EXPECT_EQ(msg["rate"], "9");
    EXPECT_EQ(msg["inverstmentAmountF"], "12,000.00");
    EXPECT_EQ(msg["anticipatedIncomeF"], "1,116.00");
    EXPECT_EQ(msg["progressBar"], 66);
    EXPECT_EQ(msg["claimStatus"], 7);
    ASSERT_EQ(msg["receiveLogs"].size(), 12u);
    EXPECT_EQ(msg["receiveLogs"][0]["amountF"], "90.00");
    EXPECT_EQ(msg["receiveLogs"][11]["amountF"], "12,126.00");
    std::set<int> statuses;
    for (const auto& row : msg["receiveLogs"]) statuses.insert(row["status"].get<int>());
    EXPECT_EQ(statuses, (std::set<int>{1, 2, 3, 4}));
    EXPECT_FALSE(msg.contains("detail"));
    // A claim of the catalogue paid back at the end: its terms, what it earns, one period.
    const Value single = detail("5003")["msg"];
    EXPECT_EQ(single["rate"], "10");
    EXPECT_EQ(single["anticipatedIncomeF"], "750.00");
    EXPECT_EQ(single["receiveLogs"].size(), 1u);
    // The holdings' claims: a loan and a claim transfer with an agreement, one without.
    EXPECT_EQ(detail("5001")["msg"]["claimStatus"], 6);
    EXPECT_EQ(detail("5001")["msg"]["claimType"], 1);
    EXPECT_EQ(detail("5002")["msg"]["claimStatus"], 8);
    EXPECT_EQ(detail("5002")["msg"]["claimType"], 2);
    EXPECT_EQ(detail("5002")["msg"]["durationUnit"], true);
    auto list = client.post("inverstment/listReceive.htm", {{"pageNum", "0"}, {"pageSize", "10"}}, "1.0");
    ASSERT_TRUE(list);
    ASSERT_EQ((*list)["data"].size(), 10u);
    EXPECT_EQ((*list)["page"]["totalPage"], 2);
    EXPECT_FALSE((*list)["data"][0].contains("detail"));
}

TEST_F(SandboxRecordsTest, TheContractPageNamesItsClaimAndItsKind) {
    const struct {
        const char* claimSn;
        const char* kind;
    } cases[] = {{"JJ20261201003", "借款协议"}, {"JJ20260915007", "债权转让协议"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.claimSn);
        auto page = client.post("claims/contract/transfer.htm", {{"claimSn", c.claimSn}});
        ASSERT_TRUE(page && page->is_string());
        const std::string html = page->get<std::string>();
        EXPECT_NE(html.find(c.kind), std::string::npos);
        EXPECT_NE(html.find(std::string("协议编号：") + c.claimSn), std::string::npos);
    }
}
