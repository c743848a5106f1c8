// Every path the client calls answers something well-formed, and the answers carry the keys
// and JSON types the client's records map.
#include <gtest/gtest.h>

#include <regex>

#include "Sandbox/src/Money.h"
#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

using platform::Value;
using sandbox::Params;
using sandbox::TestServer;
using sandbox::testing::plainClient;
using sandbox::testing::SandboxClient;

// Each test gets its own TestServer and a SandboxClient on it. SetUp takes a default token and
// then logs in demo user 13800000001, so every case below runs with that user's login token.
class SandboxPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        client.fetchDefaultToken();
        // A fatal failure in SetUp keeps gtest from running the test body, so no test runs with a
        // client that is not logged in.
        ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    }

    // The server is declared before the client, and members are built in declaration order. So
    // client{server} binds to a server that already exists, and the server is destroyed after the
    // client.
    TestServer server;
    SandboxClient client{server};
};

// One request of the sweep: the path under the API root, its form fields, the version the sign is
// made with, and the version field actually sent.
struct PathCase {
    std::string path;
    Params fields;
    std::string signVersion;  // "" unsigned
    // A fourth initializer sends another version than the one signed with. For example,
    // account/userInfo.htm is signed with "1.0" but sent as "1.1".
    std::string sentVersion = "1.0";
};

TEST_F(SandboxPathsTest, EveryApiPathOfTheClientAnswersAWellFormedEnvelope) {
    // asset/assetInfo.htm appears twice, signed with "1.1" both times but sent as "1.0" and as
    // "1.1", so both sent versions must answer.
    const std::vector<PathCase> cases = {
        {"claims/info/investment.htm", {{"pageNum", "0"}, {"pageSize", "10"}, {"isNewComerTag", "0"}}, ""},
        {"claims/product/count.htm", {}, ""},
        {"product/hotRecommend.htm", {}, "1.0"},
        {"claim/index.htm", {}, ""},
        {"claim/detail.htm", {{"id", "1003"}}, "", "1.1"},
        {"claim/viewClaimBackground.htm", {{"claimSn", "JJ20261201003"}}, ""},
        {"claim/viewRisk.htm", {{"claimSn", "JJ20261201003"}}, ""},
        {"claim/bidLogs.htm", {{"claimSn", "JJ20261201003"}, {"pageNum", "0"}, {"pageSize", "10"}}, ""},
        {"claim/getReceivableIncludeAct.htm", {{"claimSn", "JJ20261201003"}, {"bidAmount", "1000"}}, ""},
        {"claim/getReceivable.htm", {{"claimSn", "JJ20261201003"}, {"bidAmount", "1000"}}, ""},
        {"claim/payDetail.htm", {{"claimsSn", "JJ20261201003"}}, ""},
        {"appFloor/list.htm", {}, ""},
        {"asset/tradeLogs.htm", {{"pageNum", "0"}, {"pageSize", "10"}}, "1.0"},
        {"inverstment/bidLogs.htm", {{"pageNum", "0"}, {"pageSize", "10"}, {"status", "0"}}, "1.0"},
        {"inverstment/listReceive.htm", {{"pageNum", "0"}, {"pageSize", "10"}}, "1.0"},
        {"inverstment/receiveInfo.htm", {{"receiveId", "5001"}}, "1.1", "1.1"},
        {"asset/assetInfo.htm", {}, "1.1", "1.0"},
        {"asset/assetInfo.htm", {}, "1.1", "1.1"},
        {"account/userInfo.htm", {}, "1.0", "1.1"},
        {"bank/getBankMessage.htm", {}, "1.0"},
        {"pay/queryPayLimit.htm", {{"bankCode", "308"}}, "1.0"},
        {"pay/queryCardBin.htm", {{"cardNo", "6201020000005678"}}, "1.0"},
        {"pay/QuerySubbranch.htm", {{"bankCode", "308"}, {"cityCode", "3301"}}, "1.0"},
        {"common/province/list.htm", {}, ""},
        {"common/city/list.htm", {{"provinceID", "33"}}, ""},
        {"pay/withDraw/getWithDrawMessage.htm", {{"amount", "100"}}, "1.0"},
        {"pay/pagecoupon/list.htm", {{"pageNum", "0"}, {"pageSize", "10"}}, ""},
        {"pay/pagecoupon/listByStatusAndType.htm",
         {{"status", "2"}, {"type", "0,101"}, {"pageNum", "0"}, {"pageSize", "10"}},
         ""},
        {"prom/recommend_url.htm", {}, "", "1.1"},
        {"prom/getLotteryCount.htm", {{"activityCode", "recommend"}}, ""},
        {"invited/userInfo.htm", {{"pageNum", "0"}, {"pageSize", "10"}}, ""},
        {"utils/feedback.htm", {{"content", "页面很好用"}}, ""},
        {"version/check.htm", {}, ""},
        {"utils/versionInfo.htm", {}, ""},
        {"mobileCode/ios/tradeVerify.htm", {}, "1.0"},
        {"user/forgetTradePwd.htm", {}, ""},
        {"account/setLoginName.htm", {{"loginName", "haiyan2026"}}, "1.0"},
    };
    // ASSERT stops at the first path that gets no answer or a non-object. The success and msg
    // checks are EXPECTs, so they go on and report every failing path by name.
    for (const auto& c : cases) {
        auto answer = client.post(c.path, c.fields, c.signVersion, c.sentVersion);
        ASSERT_TRUE(answer) << c.path;
        ASSERT_TRUE(answer->is_object()) << c.path << ": " << answer->dump();
        EXPECT_EQ((*answer)["success"], 1) << c.path << ": " << answer->dump();
        EXPECT_TRUE(answer->contains("msg")) << c.path;
    }
    // The web site's banners answer under the site address, with channel APP.
    auto banners = plainClient(server)->Post(
        "/site/cmsbanner/getSiteBanners.htm",
        httplib::Params{{"token", client.token}, {"channel", "APP"}, {"version", "1.0"}});
    ASSERT_TRUE(banners);
    const Value bannerAnswer = Value::parse(banners->body);
    // The site banners come as an array of three under msg, read from a body parsed by hand
    // because the plain httplib client was used.
    ASSERT_EQ(bannerAnswer["msg"].size(), 3u);
    // The URL is built from server.origin(), so the check holds on whatever port the server took.
    EXPECT_EQ(bannerAnswer["msg"][0]["bannerImg"]["url"], server.origin() + "/img/0090db/750x300.png");
}

// The record mapper refuses a record whose value has the wrong JSON type, so the types matter.
TEST_F(SandboxPathsTest, ClaimRowsAndTheDetailCarryTheTypesTheRecordsMap) {
    // Page size 3 over eight claims: pages 0 and 1 hold three rows each, and page 2 holds the last
    // two.
    auto list = client.post("claims/info/investment.htm",
                            {{"pageNum", "0"}, {"pageSize", "3"}, {"isNewComerTag", "0"}});
    ASSERT_EQ((*list)["data"].size(), 3u);
    EXPECT_EQ((*list)["page"]["totalPage"], 3);  // eight claims, three a page
    const Value& row = (*list)["data"][0];
    // is_string checks the JSON type, so an id sent as the number 1003 fails here even though its
    // value is right.
    for (const char* text : {"id", "title", "hasInvitationCode", "investorNum", "issuePrice", "minBidAmount",
                             "residueValue", "claimSn", "type", "description", "sysDate", "isValidX",
                             "titleDisName", "titleName", "asMobileLogoUrl"}) {
        EXPECT_TRUE(row[text].is_string()) << text;
    }
    for (const char* number :
         {"yieldRate", "expires", "expireUnit", "percent", "isGuaranteedByRiskFund", "isGuarantable",
          "effectiveTime", "guaranteeMethod", "assetSourceId", "isNewComerTag", "claimStatus"}) {
        EXPECT_TRUE(row[number].is_number()) << number;
    }
    // pageNum is zero-based, so 2 is the third page: 8 − 6 = 2 rows. isNewComerTag is left out of
    // this request.
    auto lastPage = client.post("claims/info/investment.htm", {{"pageNum", "2"}, {"pageSize", "3"}});
    EXPECT_EQ((*lastPage)["data"].size(), 2u);

    auto detail = client.post("claim/detail.htm", {{"id", "1003"}}, "", "1.1");
    const Value& msg = (*detail)["msg"];
    for (const char* text :
         {"id", "isValidX", "title", "hasInvitationCode", "isTransferable", "periodsDisplayMethod",
          "repaymentMethodCN", "claimSn", "guarantorName", "residueValueF", "stepAmountF", "issuePriceF",
          "minBidAmountF", "titleDisName", "titleName", "detailUrl"}) {
        EXPECT_TRUE(msg[text].is_string()) << text;
    }
    // The exact key count makes any added or dropped key fail, not only a wrong type.
    EXPECT_EQ(msg.size(), 43u);
    // The unsuffixed amounts are JSON numbers beside their F-suffixed texts, e.g. minBidAmount 100
    // next to minBidAmountF.
    EXPECT_EQ(msg["minBidAmount"], 100);
    EXPECT_EQ(msg["stepAmount"], 100);
    EXPECT_EQ(msg["yieldRate"], 12);
    EXPECT_EQ(msg["residueValueF"], "1,034,700.00");

    // An id no claim has answers success 0.
    auto missing = client.post("claim/detail.htm", {{"id", "9"}}, "", "1.1");
    EXPECT_EQ((*missing)["success"], 0);
}

TEST_F(SandboxPathsTest, AClaimsInvestorsBidBeforeNowNewestFirst) {
    // The clock is read before the request, so every listed bid should lie before this instant.
    const int64_t before = server.nowMs();
    auto bids = client.post("claim/bidLogs.htm",
                            {{"claimSn", "JJ20261201003"}, {"pageNum", "0"}, {"pageSize", "10"}});
    const Value& rows = (*bids)["data"];
    ASSERT_FALSE(rows.empty());
    // The first row may be at most 60 * 1000 ms past the time read above. Each later row must be
    // strictly older than the one before it, so two bids in the same millisecond would fail.
    int64_t newer = before + 60 * 1000;
    for (const Value& row : rows) {
        const int64_t at = row["bidDate"].get<int64_t>();
        EXPECT_LT(at, newer);  // none in the future; the newest first
        newer = at;
    }
}

TEST_F(SandboxPathsTest, ExpectedIncomeIsExactDecimal) {
    // 10,000 yuan at 12% for 6 months: 600.00; the bonus rate 1.0% adds 50.00.
    auto answer = client.post("claim/getReceivableIncludeAct.htm",
                              {{"claimSn", "JJ20261201003"}, {"bidAmount", "10000"}});
    // 10,000 × 12% × 6 / 12 = 600.00, and the reward 10,000 × 1.0% × 6 / 12 = 50.00.
    EXPECT_EQ((*answer)["msg"]["formattedRawInterest"], "600.00");
    EXPECT_EQ((*answer)["msg"]["formattedCashBonus"], "50.00");
    EXPECT_EQ((*answer)["msg"]["formattedBonusRate"], "1.0");
    // 333.33 yuan at 8.5% for 30 days: 2.33 (2.3287... rounded half up).
    auto days =
        client.post("claim/getReceivable.htm", {{"claimSn", "JJ20261201001"}, {"bidAmount", "333.33"}});
    // This matches a 365-day year: 333.33 × 0.085 × 30 / 365 = 2.3287...; a 360-day year would
    // give 2.36.
    EXPECT_EQ((*days)["msg"]["formattedRawInterest"], "2.33");
    // "1e3" is refused although it reads as 1000 in floating point, so the amount must be a plain
    // decimal.
    auto bad = client.post("claim/getReceivable.htm", {{"claimSn", "JJ20261201001"}, {"bidAmount", "1e3"}});
    EXPECT_EQ((*bad)["success"], 0);
    // A claim without a reward sends no reward figures, rather than a reward of 0.00.
    auto plain = client.post("claim/getReceivableIncludeAct.htm",
                             {{"claimSn", "JJ20261201005"}, {"bidAmount", "1000"}});
    EXPECT_EQ((*plain)["success"], 1);
    // contains checks only that the key is there, so a key holding "0.00" or null would fail too.
    EXPECT_FALSE((*plain)["msg"].contains("formattedCashBonus")) << plain->dump();
    EXPECT_FALSE((*plain)["msg"].contains("formattedBonusRate")) << plain->dump();
}

// The invitation and lucky-wheel pages greet the user whose live login token the signed page
// query carries, and ask anyone else to log in.
TEST_F(SandboxPathsTest, PagesGreetTheLoggedInUserAndAskAVisitorToLogIn) {
    for (const char* page : {"/m/prom/recommend.htm", "/m/prom/lotteryDaily.htm"}) {
        SCOPED_TRACE(page);
        // This request carries channel, version and the login token from SetUp; the greeting names
        // the user by the masked number.
        const auto user = client.get(std::string(page) + "?channel=ios&version=1.0&token=" + client.token);
        ASSERT_TRUE(user);
        EXPECT_NE(user->body.find("138****0001，您好"), std::string::npos);
        EXPECT_EQ(user->body.find("还没有登录"), std::string::npos);
        // An empty token and a token the server never issued both get the visitor page. These
        // requests send no channel or version.
        for (const std::string token : {"", "unknown"}) {
            const auto visitor = client.get(std::string(page) + "?token=" + token);
            ASSERT_TRUE(visitor);
            EXPECT_NE(visitor->body.find("还没有登录"), std::string::npos);
            EXPECT_EQ(visitor->body.find("您好"), std::string::npos);
        }
    }
}

TEST_F(SandboxPathsTest, TheHotListCountsAndTheInvitationCodeCheck) {
    auto count = client.post("claims/product/count.htm", {});
    auto hot = client.post("product/hotRecommend.htm", {}, "1.0");
    // The count matches the eight claims the investment list pages through.
    EXPECT_EQ((*count)["count"], 8);
    EXPECT_EQ((*count)["showFpList"], 1);
    EXPECT_EQ((*count)["hotCount"], int((*hot)["msg"]["claims"].size()));
    EXPECT_TRUE((*hot)["msg"]["jjb"]["yieldRate"].is_number());

    // Signed over token, channel and version only.
    auto wrong = client.post("claim/checkInvitationCode.htm",
                             {{"claimSn", "JJ20261201004"}, {"invitationCode", "nope"}});
    // client.post with no sign version sends the request unsigned, which this path refuses.
    EXPECT_EQ((*wrong)["msg"], "请求缺少签名(sign)，已拒绝");
    // The sign is made over no extra fields, so claimSn and invitationCode may change without
    // spoiling it. postRaw gets token, channel, version and sign inside the fields.
    Params fields{{"claimSn", "JJ20261201004"}, {"invitationCode", "JJ2026"},
                  {"token", client.token},      {"channel", "ios"},
                  {"version", "1.0"},           {"sign", server.sign({}, client.token, "1.0")}};
    EXPECT_EQ((*client.postRaw("claim/checkInvitationCode.htm", fields))["success"], 1);
    // Only the invitation code changes and the sign stays valid, so this refusal comes from the
    // code check itself.
    fields["invitationCode"] = "JJ2025";
    EXPECT_EQ((*client.postRaw("claim/checkInvitationCode.htm", fields))["msg"], "邀请码错误，请重新输入");
}

// Version 1.1 is the balance log: page and rows inside `msg`, display texts without a "+"
// (the page adds it), the balance after each change formatted; 1.0 stays the trade records'.
// Newest first, every line's balance is the one before it plus its amount, from the first
// recharge to the balance the account shows.
TEST_F(SandboxPathsTest, TheBalanceLogPagesInsideMsgWithItsOwnRowsAndAddsUpToTheBalance) {
    auto first = client.post("asset/tradeLogs.htm", {{"pageNum", "0"}, {"pageSize", "10"}}, "1.1", "1.1");
    ASSERT_EQ((*first)["success"], 1) << first->dump();
    const Value& msg = (*first)["msg"];
    ASSERT_EQ(msg["data"].size(), 10u);
    EXPECT_EQ(msg["data"][0]["remainingF"], "52,380.50");
    // Six keys per balance-log row, so any trade-record field leaking in would fail.
    EXPECT_EQ(msg["data"][0].size(), 6u) << msg["data"][0].dump();
    // totalPage from the first page bounds the loop that collects every row, newest first.
    const int64_t pages = msg["page"]["totalPage"].get<int64_t>();
    std::vector<Value> rows;
    for (int64_t number = 0; number < pages; ++number) {
        auto page = client.post("asset/tradeLogs.htm",
                                {{"pageNum", std::to_string(number)}, {"pageSize", "10"}}, "1.1", "1.1");
        for (const auto& row : (*page)["msg"]["data"]) rows.push_back(row);
    }
    ASSERT_GT(rows.size(), 10u);
    // Turns a display amount into a parsed value. For "-5,000.00", the commas go, the minus is
    // split off, "5000.00" goes to parseYuan, and the result is negated.
    const auto fen = [](const Value& text) {
        std::string digits = text.get<std::string>();
        std::erase(digits, ',');
        const bool negative = digits.starts_with("-");
        return (negative ? -1 : 1) * sandbox::parseYuan(negative ? digits.substr(1) : digits).value();
    };
    // This is set once some row moves 0.50, so fractional amounts are proven to pass through the
    // chain and not only whole yuan.
    bool halfYuan = false;
    // i + 1 < size() pairs each row with the next older one, without the wrap that size() - 1
    // would give on an empty vector.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        // Example: if row i+1 shows 100.00 and row i moves 0.50, row i must show 100.50.
        EXPECT_EQ(fen(rows[i]["remainingF"]), fen(rows[i + 1]["remainingF"]) + fen(rows[i]["amountF"])) << i;
        // createTime is compared as text, which orders correctly only while all times share one
        // fixed-width format. Ties are allowed.
        EXPECT_GE(rows[i]["createTime"].get<std::string>(), rows[i + 1]["createTime"].get<std::string>())
            << i;
        halfYuan |= rows[i]["amountF"] == "0.50";
    }
    // The oldest row's balance equals its own amount, so the log starts from an empty balance.
    EXPECT_EQ(rows.back()["remainingF"], rows.back()["amountF"]);
    EXPECT_EQ(rows.back()["tradeTypeCn"], "充值");
    EXPECT_TRUE(halfYuan);

    // Version 1.0 keeps the trade records' form, with rows directly under data instead of inside
    // msg.
    auto older = client.post("asset/tradeLogs.htm", {{"pageNum", "0"}, {"pageSize", "10"}}, "1.0");
    const Value& newest = (*older)["data"][0];
    EXPECT_EQ(newest["amountF"], "-5,000.00");
    // remaniing is matched as spelled. Its dump is a JSON number, the same balance the 1.1 log
    // shows as 52,380.50.
    EXPECT_EQ(newest["remaniing"].dump(), "52380.5");
    EXPECT_TRUE(newest["tradeNo"].get<std::string>().starts_with("T")) << newest.dump();
}

TEST_F(SandboxPathsTest, ServesPlainColouredImages) {
    auto image = client.get("/img/0090db/750x300.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->status, 200);
    EXPECT_EQ(image->get_header_value("Content-Type"), "image/png");
    // Bytes 1 to 3 of a PNG file are the letters PNG, after the first signature byte.
    EXPECT_EQ(image->body.substr(1, 3), "PNG");
    // A colour that is not hex, or a width out of range, answers 404.
    EXPECT_EQ(client.get("/img/nothex/1x1.png")->status, 404);
    EXPECT_EQ(client.get("/img/0090db/99999x1.png")->status, 404);
}

}  // namespace
