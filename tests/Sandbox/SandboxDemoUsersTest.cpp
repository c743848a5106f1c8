// The demo users of the README's first-run table: each logs in with the passwords its row
// gives and has what its row says, its stored identity and card pass the Sandbox's own checks,
// and each does what its row promises, from the README alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Sandbox/src/TestServer.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "tests/Sandbox/CashierPages.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

using platform::Value;
using sandbox::TestServer;
using sandbox::testing::CashierPages;
using sandbox::testing::SandboxClient;

struct ReadmeRow {
    std::string mobile, loginPassword, tradePassword, has;
};

std::string readmeText() {
    const char* source = std::getenv("JJ_SOURCE_DIR");
    std::ifstream readme(std::filesystem::path(source ? source : ".") / "README.md");
    return {std::istreambuf_iterator<char>(readme), std::istreambuf_iterator<char>()};
}

// The rows of the README's table of demo users: mobile, login password, trade password ("(none)"
// for none) and what the user has.
std::vector<ReadmeRow> readmeRows() {
    std::istringstream readme(readmeText());
    const std::regex row(R"(^\| (1\d{10}) \| ([^|]+) \| ([^|]+) \| ([^|]+) \|$)");
    std::vector<ReadmeRow> rows;
    for (std::string line; std::getline(readme, line);) {
        std::smatch cells;
        if (!std::regex_match(line, cells, row)) continue;
        const auto trimmed = [](std::string text) {
            while (!text.empty() && text.back() == ' ') text.pop_back();
            return text;
        };
        const std::string trade = trimmed(cells[3]);
        rows.push_back({cells[1], trimmed(cells[2]), trade == "(none)" ? "" : trade, trimmed(cells[4])});
    }
    return rows;
}

// The identity number the README gives a user who is not verified yet to type.
std::string readmeIdentityNumber() {
    const std::string text = readmeText();
    std::smatch number;
    std::regex_search(text, number, std::regex(R"(for instance\s+(\d{17}[\dX]))"));
    return number.empty() ? "" : number[1].str();
}

// Its helpers are public: each row's promise below plays them.
class SandboxDemoUsersTest : public ::testing::Test {
public:
    Value msgOf(const std::string& path, const sandbox::Params& fields = {}, const std::string& sign = "",
                const std::string& version = "1.0") {
        const auto answer = client.post(path, fields, sign, version);
        return answer ? (*answer)["msg"] : Value();
    }
    Value userInfo() { return msgOf("account/userInfo.htm", {}, "1.0", "1.1"); }
    Value rows(const std::string& path, sandbox::Params fields) {
        fields["pageNum"] = "0";
        fields["pageSize"] = "10";
        const auto answer = client.post(path, fields, "1.0");
        return answer ? (*answer)["data"] : Value();
    }

    // The stored card, which the user's bank knows by its number and whose branch, once fixed,
    // lies in a city of its province.
    void expectACardOf(const std::string& bank) {
        const Value cards = msgOf("bank/getBankMessage.htm");
        ASSERT_EQ(cards.size(), 1u) << cards.dump();
        const Value& card = cards[0];
        EXPECT_EQ(card["bankName"], bank);
        EXPECT_EQ(
            msgOf("pay/queryCardBin.htm", {{"cardNo", card["cardNo"].get<std::string>()}}, "1.0")["bankName"],
            bank);
        if (card["status"] != 1) return;
        EXPECT_NE(card["bankAddr"], "");
        bool inItsProvince = false;
        for (const auto& city :
             msgOf("common/city/list.htm", {{"provinceID", card["proviceCode"].get<std::string>()}}))
            inItsProvince = inItsProvince || city["cityId"] == card["cityCode"];
        EXPECT_TRUE(inItsProvince) << card.dump();
    }

    TestServer server;
    SandboxClient client{server};
    CashierPages pages{server, client};
};

TEST_F(SandboxDemoUsersTest, EveryReadmeRowLogsInHasWhatItSaysAndDoesWhatItPromises) {
    const struct {
        const char* mobile;
        bool verified;
        const char* cardBank;  // "": none
        // The rest of the row's promise.
        std::function<void(SandboxDemoUsersTest&, const ReadmeRow&)> plays;
    } promises[] = {
        {"13800000001", true, "招商银行",
         [](SandboxDemoUsersTest& t, const ReadmeRow&) {
             EXPECT_NE(t.userInfo()["balance"], "0.00");
             EXPECT_FALSE(t.rows("asset/tradeLogs.htm", {}).empty());
             EXPECT_FALSE(t.rows("inverstment/bidLogs.htm", {{"status", "0"}}).empty());
         }},
        // Holds the newcomer gifts, and binds a made-up number with a name and the identity
        // number the README gives.
        {"13800000002", false, "",
         [](SandboxDemoUsersTest& t, const ReadmeRow& row) {
             const Value gifts =
                 t.msgOf("pay/pagecoupon/listByStatusAndType.htm",
                         {{"status", "2"}, {"type", "0,101"}, {"pageNum", "0"}, {"pageSize", "10"}});
             ASSERT_EQ(gifts["data"].size(), 2u) << gifts.dump();
             const std::string identity = readmeIdentityNumber();
             ASSERT_TRUE(sandbox::isIdentityNumber(identity)) << "the README's identity number: " << identity;
             const std::string ticket = CashierPages::ticketOf(
                 t.pages.open("pay/recharge/bindcard.htm",
                              {{"idNumber", identity}, {"name", "李新"}, {"card_no", "6228481234567890"}}));
             ASSERT_FALSE(ticket.empty());
             EXPECT_NE(t.pages.pay(ticket, row.mobile).second.find("绑卡成功"), std::string::npos);
             EXPECT_EQ(t.userInfo()["isCert"], 1);
             t.expectACardOf("中国农业银行");
         }},
        // Binds a made-up number on the cashier, with the identity the account already has.
        {"13800000003", true, "",
         [](SandboxDemoUsersTest& t, const ReadmeRow& row) {
             const Value info = t.userInfo();
             const std::string ticket = CashierPages::ticketOf(
                 t.pages.open("pay/recharge/bindcard.htm", {{"idNumber", info["idNumber"].get<std::string>()},
                                                            {"name", info["name"].get<std::string>()},
                                                            {"card_no", "6222021234567890123"}}));
             ASSERT_FALSE(ticket.empty());
             EXPECT_NE(t.pages.pay(ticket, row.mobile).second.find("绑卡成功"), std::string::npos);
             t.expectACardOf("中国工商银行");
         }},
        {"13800000500", true, "招商银行",
         [](SandboxDemoUsersTest& t, const ReadmeRow&) {
             EXPECT_EQ(t.userInfo()["balance"], "500.00");
             EXPECT_TRUE(t.rows("inverstment/bidLogs.htm", {{"status", "0"}}).empty());
         }},
    };
    const std::vector<ReadmeRow> readme = readmeRows();
    ASSERT_EQ(readme.size(), std::size(promises)) << "a row of the README without its promise here";
    for (const auto& promise : promises) {
        SCOPED_TRACE(promise.mobile);
        const auto row = std::find_if(readme.begin(), readme.end(),
                                      [&](const ReadmeRow& r) { return r.mobile == promise.mobile; });
        ASSERT_NE(row, readme.end());
        client.token.clear();
        client.fetchDefaultToken();
        const Value login = client.login(row->mobile, row->loginPassword);
        ASSERT_EQ(login["success"], 1) << login.dump();
        EXPECT_EQ(login["msg"]["isSetTradePassword"], row->tradePassword.empty() ? 0 : 1);

        const Value info = userInfo();
        EXPECT_EQ(info["isCert"], promise.verified ? 1 : 0);
        if (promise.verified) {
            EXPECT_NE(info["name"], "");
            EXPECT_TRUE(sandbox::isIdentityNumber(info.value("idNumber", ""))) << info["idNumber"];
        }
        if (*promise.cardBank) {
            expectACardOf(promise.cardBank);
        } else {
            EXPECT_TRUE(msgOf("bank/getBankMessage.htm").empty());
        }
        promise.plays(*this, *row);
        if (HasFatalFailure()) return;

        // The row's trade password is the user's: a withdrawal too small for its fee gets past it.
        if (!row->tradePassword.empty()) {
            EXPECT_EQ(msgOf("pay/withdrawToLianLian.htm",
                            {{"amount", "1"}, {"tradePassword", row->tradePassword}}, "1.0"),
                      "提现金额须大于手续费");
        }
    }
}

}  // namespace
