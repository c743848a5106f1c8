// What the API operations hand to their screens: the answer or an ErrorInfo, records, pages,
// a ClaimDetail, the parsed answer; and the store look-up with its failure report.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "APISDKTestSupport.h"
#include "Classes/net/APISDK.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Testing/PlatformTestScope.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;
using Answer = FakeHttpClient::Answer;

namespace {

// Every test here runs as a logged-in user, with "L-token" stored as the login token.
class APISDKResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        apisdktest::installConfig();
        scope.defaults().setObject("L-token", SessionKey::loginToken);
    }

    // Answers `path` with `body`, runs the operation and returns what its callback received.
    template <class Operation>
    std::vector<Reply> run(const std::string& path, const std::string& body, Operation operation) {
        // The answer is used for one request only, so the same path can be answered differently
        // later in a test.
        scope.http().respondOnce(path, Answer::ok(body));
        std::vector<Reply> results;
        operation([&results](const Reply& result) { results.push_back(result); });
        // Callbacks run only once the main loop is advanced; returning every result lets a test
        // check that exactly one arrived.
        scope.advance(30s);
        return results;
    }

    platform::testing::PlatformTestScope scope;
};

// A refusal carries the server's msg text as errorInfo. Here success false and success 4 are both
// treated as refusals, while success 1 and true hand the whole answer on as a dictionary.
TEST_F(APISDKResultsTest, TheAnswerWhenAcceptedAndTheServersTextWhenRefused) {
    auto accepted =
        run("enter/login.htm", R"({"success":true,"msg":{"token":"T1","mobilePhone":"13800000001"}})",
            [](auto cb) { APISDK::loginWithMobile("13800000001", "pw", cb); });
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].dictionary()["msg"]["token"].text(), "T1");

    auto refused = run("enter/login.htm", R"({"success":false,"msg":"用户名或密码错误"})",
                       [](auto cb) { APISDK::loginWithMobile("13800000001", "bad", cb); });
    ASSERT_EQ(refused.size(), 1u);
    ASSERT_TRUE(refused[0].isError());
    EXPECT_EQ(refused[0].error().errorInfo, "用户名或密码错误");

    auto four = run("pay/queryPayLimit.htm", R"({"success":4,"msg":"银行维护中"})",
                    [](auto cb) { APISDK::queryPayLimit_bankCode("308", cb); });
    ASSERT_EQ(four.size(), 1u);
    EXPECT_EQ(four[0].error().errorInfo, "银行维护中");
}

// The rows keep the order of data: T2 comes before T1, so the client does not re-sort them by
// trade number.
TEST_F(APISDKResultsTest, RecordListsKeepTheServersOrderAndTheirOwnRefusalRules) {
    auto logs = run("asset/tradeLogs.htm",
                    R"({"success":1,"data":[{"tradeNo":"T2","desc":"充值"},{"tradeNo":"T1","desc":"投资"}],
                        "page":{"totalPage":1}})",
                    [](auto cb) { APISDK::getTradeLogs("0", "10", cb); });
    ASSERT_EQ(logs.size(), 1u);
    const auto* rows = logs[0].records<TradeLog>();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].tradeNo, "T2");
    EXPECT_EQ((*rows)[1].tradeNo, "T1");

    // A refused list is the refusal's text.
    auto noBids = run("inverstment/bidLogs.htm", R"({"success":false,"msg":"请先登录"})",
                      [](auto cb) { APISDK::getBidLogs("0", "10", "1", cb); });
    EXPECT_EQ(noBids.at(0).error().errorInfo, "请先登录");

    // This list is read without a page object in the answer.
    auto investors = run("claim/bidLogs.htm", R"({"success":1,"data":[{"mobilePhone":"138****0001"}]})",
                         [](auto cb) { APISDK::getClaimBidLogs("SN", "0", "10", cb); });
    ASSERT_NE(investors.at(0).records<ClaimBidLog>(), nullptr);
    EXPECT_EQ(investors[0].records<ClaimBidLog>()->size(), 1u);
}

// The rows come from data and the count from page.totalPage, so this body yields two claims and a
// totalPage of 3.
TEST_F(APISDKResultsTest, PagesCarryTheirRowsAndPageCount) {
    auto claims =
        run("claims/info/investment.htm",
            R"({"success":true,"data":[{"claimSn":"SN-1","sysDate":"1796090400000"},{"claimSn":"SN-2"}],
                          "page":{"totalPage":3}})",
            [](auto cb) { APISDK::getAllProductsPageNum("0", "10", cb); });
    const auto* page = claims.at(0).page<Claim>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->productObjArr.size(), 2u);
    EXPECT_EQ(page->productObjArr[1].claimSn, "SN-2");
    EXPECT_EQ(page->totalPage, 3);

    // An empty data array with totalPage 0 still yields a page, not an error, so screens can show
    // an empty list.
    auto empty = run("claims/info/investment.htm", R"({"success":true,"data":[],"page":{"totalPage":0}})",
                     [](auto cb) { APISDK::getAllProductsPageNum("0", "10", cb); });
    ASSERT_NE(empty.at(0).page<Claim>(), nullptr);
    EXPECT_TRUE(empty[0].page<Claim>()->productObjArr.empty());

    // The coupon pages keep rows and count inside `msg`.
    auto coupons =
        run("pay/pagecoupon/listByStatusAndType.htm",
            R"({"success":1,"msg":{"data":[{"id":7,"type":"101","title":"加息券"}],"page":{"totalPage":2}}})",
            [](auto cb) { APISDK::getCouponListByStatus("2", "0,101", "0", "10", cb); });
    const auto* couponPage = coupons.at(0).page<PayCoupon>();
    ASSERT_NE(couponPage, nullptr);
    ASSERT_EQ(couponPage->productObjArr.size(), 1u);
    EXPECT_EQ(couponPage->productObjArr[0].title, "加息券");
    EXPECT_EQ(couponPage->totalPage, 2);
}

// The detail is mapped from the msg object, so "1003" in msg.id becomes cId.
TEST_F(APISDKResultsTest, TheClaimDetailIsMappedFromMsgAndAnUnreadableOneIsAnError) {
    auto detail =
        run("claim/detail.htm",
            R"({"success":true,"msg":{"id":"1003","claimSn":"SN-9","title":"聚财鲸","minBidAmount":100}})",
            [](auto cb) { APISDK::getProductByPid("1003", cb); });
    const ClaimDetail* claim = detail.at(0).record<ClaimDetail>();
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->cId, "1003");
    EXPECT_EQ(claim->claimSn, "SN-9");

    auto refused = run("claim/detail.htm", R"({"success":false,"msg":"产品不存在"})",
                       [](auto cb) { APISDK::getProductByPid("9", cb); });
    EXPECT_EQ(refused.at(0).error().errorInfo, "产品不存在");

    // An accepted answer without a readable claim must still end the page's wait with a message.
    const struct {
        const char* body;
        const char* shown;
    } unreadable[] = {
        {R"({"success":true,"msg":"产品已下架"})", "产品已下架"},
        {R"({"success":true,"msg":{"claimSn":12}})", "系统忙，请稍后再试"},
        {R"({"success":true})", "系统忙，请稍后再试"},
    };
    for (const auto& c : unreadable) {
        auto result = run("claim/detail.htm", c.body, [](auto cb) { APISDK::getProductByPid("1", cb); });
        ASSERT_EQ(result.size(), 1u) << c.body;
        ASSERT_TRUE(result[0].isError()) << c.body;
        EXPECT_EQ(result[0].error().errorInfo, c.shown) << c.body;
    }
}

// These operations hand on the parsed answer even when success is 0 or false, so the screen itself
// must read success and msg.
TEST_F(APISDKResultsTest, CardChecksAndPaymentsHandOnTheParsedAnswerEvenWhenRefused) {
    auto card = run("pay/queryCardBin.htm", R"({"success":0,"msg":"暂不支持该银行卡"})",
                    [](auto cb) { APISDK::queryCardBin_cardNo("6200000000000000", cb); });
    ASSERT_TRUE(card.at(0).isDictionary());
    EXPECT_EQ(card[0].dictionary()["success"].intValue(), 0);
    EXPECT_EQ(card[0].dictionary()["msg"].text(), "暂不支持该银行卡");

    auto pay = run("claim/payCommit.htm", R"({"success":false,"msg":"交易密码错误"})", [](auto cb) {
        APISDK::payCommitWithAmount_jiaXiQuan("1000", "1000", "0", "0", "111111", "SN", "", "", "", "", "",
                                              cb);
    });
    ASSERT_TRUE(pay.at(0).isDictionary());
    EXPECT_EQ(pay[0].dictionary()["msg"].text(), "交易密码错误");
}

// The AssetDetail is built only when success is accepted; success 0 becomes an error carrying msg.
TEST_F(APISDKResultsTest, TheAssetSummaryOnlyFromAnAcceptedAnswer) {
    auto asset = run("asset/assetInfo.htm", R"({"success":1,"totalAsset":"100.00","msg":{}})",
                     [](auto cb) { APISDK::getAssetInfo("", cb); });
    ASSERT_NE(asset.at(0).record<AssetDetail>(), nullptr);
    auto refused = run("asset/assetInfo.htm", R"({"success":0,"msg":"请先登录"})",
                       [](auto cb) { APISDK::getAssetInfo("", cb); });
    EXPECT_EQ(refused.at(0).error().errorInfo, "请先登录");
}

TEST_F(APISDKResultsTest, TheProductCountsBlockingOrNot) {
    // respond, not respondOnce, because the same path is answered twice: once by the blocking call
    // and once by the callback form.
    scope.http().respond("claims/product/count.htm", Answer::ok(R"({"success":1,"count":8,"showFpList":1})"));
    // This overload returns the counts directly, without waiting for the main loop, and posts
    // version "1.0".
    const std::optional<Value> counts = APISDK::getRecommendProductCount();
    ASSERT_TRUE(counts);
    EXPECT_EQ((*counts)["count"], 8);
    EXPECT_EQ(scope.http().lastRequest().field("version"), "1.0");

    std::vector<std::optional<Value>> delivered;
    // The callback form delivers nothing until the main loop runs, even though the answer is
    // already available.
    APISDK::getRecommendProductCount(
        [&](const std::optional<Value>& answer) { delivered.push_back(answer); });
    EXPECT_TRUE(delivered.empty());  // not before the main loop runs
    scope.advance(30s);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ((*delivered[0])["showFpList"], 1);
}

// The store look-up uses GET with the id percent-encoded into the query: "id 1&2" becomes
// "id%201%262".
TEST_F(APISDKResultsTest, TheStoreLookUpAsksTheConfiguredAddress) {
    std::vector<std::string> events;
    APISDK::LookupCallback callback = [&events](const std::optional<std::string>& bytes) {
        events.push_back(bytes ? "bytes:" + *bytes : "nil");
    };
    APISDK::FailBack failBack = [&events](bool failed, const std::string& text) {
        events.push_back(std::string(failed ? "failed:" : "ok:") + text);
    };

    scope.http().respondOnce("lookup", Answer::ok(R"({"resultCount":1})"));
    APISDK::checkVersion("id 1&2", callback, failBack);
    scope.advance(30s);
    EXPECT_EQ(scope.http().lastRequest().method, platform::HttpMethod::Get);
    EXPECT_EQ(scope.http().lastRequest().url, std::string(apisdktest::kStoreLookup) + "?id=id%201%262");
    EXPECT_EQ(events, std::vector<std::string>{R"(bytes:{"resultCount":1})"});

    events.clear();
    scope.http().respondOnce("lookup", Answer::failure(platform::HttpError::Timeout));
    APISDK::checkVersion("42", callback, failBack);
    scope.advance(30s);
    // On a transport failure, failBack first receives failed=true with the fixed message, and then
    // the callback receives nullopt, in that order.
    EXPECT_EQ(events, (std::vector<std::string>{"failed:请求失败，请稍后再试！", "nil"}));

    // Either callback may be left out.
    scope.http().respondOnce("lookup", Answer::failure(platform::HttpError::Connection));
    // The test passes if a failed look-up with both callbacks null is handled without calling
    // either of them.
    APISDK::checkVersion("42", nullptr, nullptr);
    scope.advance(30s);
}

// parseToDic accepts success true, or an answer with no success field at all. It rejects success 0
// and text that is not JSON.
TEST_F(APISDKResultsTest, TheClientsOwnEnvelopeReading) {
    EXPECT_TRUE(APISDK::parseToDic(R"({"success":true,"msg":"x"})"));
    EXPECT_TRUE(APISDK::parseToDic(R"({"msg":"no success"})"));
    EXPECT_FALSE(APISDK::parseToDic(R"({"success":0,"msg":"x"})"));
    EXPECT_FALSE(APISDK::parseToDic("not json"));
    // gIOSToken reads only the default token. The login token set in SetUp does not count, so the
    // result is nullopt until "D1" is stored.
    EXPECT_EQ(APISDK::gIOSToken(), std::nullopt);
    scope.defaults().setObject("D1", SessionKey::defauleToken);
    EXPECT_EQ(APISDK::gIOSToken(), Value("D1"));
}

}  // namespace
