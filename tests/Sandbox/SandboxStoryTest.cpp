// One story behind every page: the demo users' ledgers agree with the server's time, the
// catalogue and each other, and the pages and answers the Sandbox serves state the catalogue's
// offers and rates. Each kind of contradiction, planted in a copy of the demo state or in a text,
// is found.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Sandbox/src/ChinaTime.h"
#include "Sandbox/src/Context.h"
#include "Sandbox/src/Fixtures.h"
#include "Sandbox/src/StoryCheck.h"
#include "Sandbox/src/TestServer.h"
#include "Sandbox/src/ledger/LedgerSeed.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

using platform::Value;
using sandbox::TestServer;
using sandbox::testing::SandboxClient;

std::string joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const auto& fault : faults) text += "\n  " + fault;
    return text;
}

// A Sandbox's state of its own, started from the demo users as a fresh server starts.
struct DemoState {
    DemoState() { sandbox::resetToDemo(context); }

    sandbox::Fixtures fixtures{JJ_SANDBOX_DATA_DIR};
    sandbox::Context context{fixtures, "salt", nullptr};
};

// The demo user's ledger in a state file's shape, and its pieces by id.
Value& ledgerOf(Value& state, const std::string& mobile) {
    for (auto& user : state["users"])
        if (user["mobile"] == mobile) return user["ledger"];
    throw std::runtime_error("no user " + mobile);
}
Value& byKey(Value& list, const char* key, const Value& id) {
    for (auto& entry : list)
        if (entry[key] == id) return entry;
    throw std::runtime_error("no entry " + id.dump());
}

}  // namespace

TEST(SandboxStoryTest, TheDemoStateTellsOneStory) {
    DemoState demo;
    const auto faults = sandbox::storyFaults(demo.context);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(SandboxStoryTest, EachKindOfContradictionPlantedInTheStateIsFound) {
    using Plant = std::function<void(Value & ledger, int64_t nowMs)>;
    const auto daysAgo = [](int64_t nowMs, int64_t days) { return nowMs - days * sandbox::kDayMs; };
    const struct {
        const char* contradiction;
        Plant plant;
        const char* found;
    } cases[] = {
        {"income after today: a fund order's income runs past today",
         [](Value& ledger, int64_t) { byKey(ledger["funds"], "orderId", "FO2026120101")["logDays"] = 3; },
         "FO2026120101 has 3 days of income, running after today"},
        {"a repayment after today",
         [](Value& ledger, int64_t nowMs) {
             Value& period = byKey(ledger["claims"], "detailId", 5010)["plan"][0];
             period["receivedMs"] = nowMs + sandbox::kDayMs;
         },
         "bid 5010's period 1 received is dated"},
        {"a record after today: 鲸鲸宝's income of tomorrow",
         [](Value& ledger, int64_t nowMs) {
             ledger["wealth"].push_back(Value{{"id", "JS-tomorrow"},
                                              {"ms", sandbox::chinaMidnight(nowMs) + 2 * sandbox::kDayMs},
                                              {"kind", 2},
                                              {"amount", 66}});
         },
         "鲸鲸宝's movement JS-tomorrow is dated"},
        {"an order in a claim before the claim was published",
         [&](Value& ledger, int64_t nowMs) {
             Value bid = byKey(ledger["claims"], "detailId", 5001);
             bid["detailId"] = 5901;
             bid["claimSn"] = "JJ20261201003";
             bid["bidMs"] = daysAgo(nowMs, 15);
             ledger["claims"].push_back(bid);
         },
         "bid 5901 on JJ20261201003 is dated"},
        {"a claim held in repayment shown as still raising",
         [](Value& ledger, int64_t nowMs) {
             Value bid = byKey(ledger["claims"], "detailId", 5001);
             bid["detailId"] = 5902;
             bid["claimSn"] = "JJ20261201003";
             bid["bidMs"] = nowMs - 60 * 1000;
             ledger["claims"].push_back(bid);
         },
         "bid 5902 on JJ20261201003 is being repaid while the catalogue shows the claim still raising"},
        {"a holding's rate that is not its claim's",
         [](Value& ledger, int64_t) { byKey(ledger["claims"], "detailId", 5002)["yieldRate"] = "9"; },
         "bid 5002 on JJ20260915007 pays 9%"},
        {"a redemption of what was never held",
         [&](Value& ledger, int64_t nowMs) {
             Value& failed = byKey(ledger["funds"], "orderId", "FO2026111001");
             failed["state"] = "redeemed";
             failed["repurchaseMs"] = daysAgo(nowMs, 2);
             failed["arrivalMs"] = nowMs + sandbox::kDayMs;
         },
         "FO2026111001 is redeemed, but its purchase failed"},
        {"a withdrawal beyond the balance",
         [](Value& ledger, int64_t) {
             // The first recharge a withdrawal instead: what follows is paid from nothing.
             Value& first = ledger["balanceLog"][0];
             first["tradeType"] = 2;
             first["typeText"] = "提现";
             first["amount"] = -100;
         },
         "leaves the balance at -1.00"},
        {"鲸鲸宝's income for a day it held nothing",
         [&](Value& ledger, int64_t nowMs) {
             ledger["wealth"].push_back(Value{{"id", "JS-early"},
                                              {"ms", sandbox::chinaMidnight(daysAgo(nowMs, 60))},
                                              {"kind", 2},
                                              {"amount", 66}});
         },
         "鲸鲸宝 earned 0.66 for"},
        {"one redemption dated differently on the balance log and on its order",
         [](Value& ledger, int64_t) {
             Value& redeemed = byKey(ledger["funds"], "orderId", "FO2026111801");
             redeemed["arrivalMs"] = redeemed["repurchaseMs"];
         },
         "FO2026111801's redeemed money is dated"},
        {"one bid dated differently on the balance log and in the records",
         [](Value& ledger, int64_t) {
             Value& bid = byKey(ledger["claims"], "detailId", 5002);
             bid["bidMs"] = bid["bidMs"].get<int64_t>() - 2 * sandbox::kDayMs;
         },
         "bid 5002 is dated"},
        {"a fund order whose income log does not add up to its income",
         [](Value& ledger, int64_t) { byKey(ledger["funds"], "orderId", "FO2026120101")["logDays"] = 0; },
         "FO2026120101 earned 0.62 but its income log, 0 days on 5000.00 at 4.50%, adds up to 0.00"},
        {"a fund order's income that is not what its amount and its plan's rate give",
         [](Value& ledger, int64_t) {
             // Eight days on 20,000 at 4.50%: 2.47 a day, not 3.08.
             byKey(ledger["funds"], "orderId", "FO2026112401")["interest"] = 2466;
         },
         "FO2026112401 earned 24.66 but its income log, 8 days on 20000.00 at 4.50%, adds up to 19.76"},
        {"a fund order paid at a rate that is not its plan's",
         [](Value& ledger, int64_t) { byKey(ledger["funds"], "orderId", "FO2026112402")["yieldRate"] = "6"; },
         "FO2026112402 shows 鲸鲸七日盈第002期 at 6%, its plan 鲸鲸七日盈第002期 at 4.50%"},
        {"鲸鲸宝's income of a day that is not what its holding and rate give",
         [](Value& ledger, int64_t nowMs) {
             // Three days ago: about 5,037 at 4.85% earn 0.67, not 12.80.
             const int64_t midnight = sandbox::chinaMidnight(nowMs) - 2 * sandbox::kDayMs;
             for (auto& movement : ledger["wealth"])
                 if (movement["kind"] == 2 && movement["ms"] == midnight) movement["amount"] = 1280;
         },
         "鲸鲸宝 earned 12.80 for"},
        {"a day 鲸鲸宝 held money without its income",
         [](Value& ledger, int64_t nowMs) {
             const int64_t midnight = sandbox::chinaMidnight(nowMs) - 5 * sandbox::kDayMs;
             Value kept = Value::array();
             for (auto& movement : ledger["wealth"])
                 if (movement["kind"] != 2 || movement["ms"] != midnight) kept.push_back(movement);
             ledger["wealth"] = kept;
         },
         "鲸鲸宝 earned 0.00 for"},
        {"one fund period in two states",
         [](Value& ledger, int64_t) {
             byKey(ledger["funds"], "orderId", "FO2026112402")["productDetailStatus"] = 4;
         },
         "the holdings of JJ7D002 show its period in 2 different states"},
        {"a newcomer coupon that is not the newcomer gift",
         [](Value& ledger, int64_t) { byKey(ledger["coupons"], "id", 7003)["amount"] = 888; },
         "newcomer coupon 7003 holds 888元, the newcomer gift is 2000元"},
        {"an interest ticket of the registration that is not the newcomer offer's",
         [](Value& ledger, int64_t) {
             Value ticket = byKey(ledger["coupons"], "id", 7002);
             ticket["id"] = 7904;
             ticket["activityId"] = 1;
             ticket["amount"] = 2;
             ticket["desc"] = "加息2%，投资债权可用";
             ledger["coupons"].push_back(ticket);
         },
         "registration's interest ticket 7904 is 2%"},
        {"a registration's interest ticket whose text names another rate",
         [](Value& ledger, int64_t) {
             Value ticket = byKey(ledger["coupons"], "id", 7002);
             ticket["id"] = 7905;
             ticket["activityId"] = 1;
             ticket["amount"] = 1.5;
             ticket["desc"] = "加息2.5%，投资债权可用";
             ledger["coupons"].push_back(ticket);
         },
         "registration's interest ticket 7905 is 1.5%"},
        {"a withdrawal arriving on another day than the stated rule gives",
         [](Value& ledger, int64_t) {
             Value& withdrawal = byKey(ledger["withdrawals"], "exchangeId", "TX2026111601");
             withdrawal["arrivalMs"] = withdrawal["arrivalMs"].get<int64_t>() + sandbox::kDayMs;
         },
         "withdrawal TX2026111601, applied for"},
        {"a withdrawal arriving before it was applied for",
         [](Value& ledger, int64_t) {
             Value& withdrawal = byKey(ledger["withdrawals"], "exchangeId", "TX2026111601");
             withdrawal["arrivalMs"] = sandbox::chinaMidnight(withdrawal["appliedMs"].get<int64_t>());
         },
         "withdrawal TX2026111601, applied for"},
        {"a newcomer coupon's text giving the newcomer product a minimum",
         [](Value& ledger, int64_t) {
             byKey(ledger["coupons"], "id", 7003)["desc"] = "新手体验金，新手标2000元起投";
         },
         "coupon 7003's desc 「新手体验金，新手标2000元起投」 states 2000元起投"},
    };
    DemoState demo;
    const Value demoState = demo.context.state().toJson();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contradiction);
        Value planted = demoState;
        c.plant(ledgerOf(planted, "13800000001"), demo.context.nowMs());
        DemoState copy;
        ASSERT_TRUE(copy.context.state().fromJson(planted));
        const auto faults = sandbox::storyFaults(copy.context);
        const bool found = std::any_of(faults.begin(), faults.end(), [&](const std::string& fault) {
            return fault.starts_with("13800000001: ") && fault.find(c.found) != std::string::npos;
        });
        EXPECT_TRUE(found) << "looked for: " << c.found << joined(faults);
    }
}

TEST(SandboxStoryTest, AnOfferStatedAgainstTheCatalogueIsFound) {
    const sandbox::Fixtures fixtures{JJ_SANDBOX_DATA_DIR};
    const struct {
        const char* text;
        size_t faults;
    } cases[] = {
        {"<p>注册即送 2000 元体验金和 1.5% 加息券。</p>", 0},
        {"2000元体验金＋1.5％加息券", 0},
        {"<p class=\"step\">新手标招财鲸·新手体验：投资1元享2000元收益，用 2000 元体验金投资，年化收益 "
         "<b>8.5%</b>，期限 30天。</p>",
         0},
        {"投资 1 元享 2000 元收益 (限购一次)", 0},
        {"新用户专享，1元体验2000元本金的收益", 0},
        // The newcomer product's amount is fixed: it has no minimum, whatever its claim's reads.
        {"<p class=\"step\">新手标招财鲸·新手体验年化收益 <b>8.5%</b>，2000 元起投，期限 30天。</p>", 1},
        {"体验金可投资招财鲸·新手体验：1元起投", 1},
        {"投资1元享3000元收益", 1},
        {"投资2元享2000元收益", 1},
        {"<p>注册即送 888 元体验金，首次投资再享加息券。</p>", 1},
        {"2000元体验金＋2.0％加息券", 1},
        {"<p>注册即送 <b>188 元</b> 红包。</p>", 1},
        {"<p class=\"step\">新手标年化收益 <b>12.00%</b>，100 元起投，期限 30 天。</p>", 2},
        {"<p>鲸鲸宝年化收益 12.00%，100 元起投。</p>", 0},  // not about the newcomer product
        {"新用户专享，1元体验3000元本金的收益", 1},
    };
    for (const auto& c : cases) {
        const auto faults = sandbox::offerFaults(fixtures, c.text);
        EXPECT_EQ(faults.size(), c.faults) << c.text << joined(faults);
    }
}

// The pages and answers as the server serves them, to a guest and to the demo user.
TEST(SandboxStoryTest, ThePagesAndAnswersStateTheCataloguesOffersAndRates) {
    TestServer server;
    SandboxClient client{server};
    ASSERT_FALSE(client.fetchDefaultToken().empty());
    SandboxClient user{server};
    ASSERT_FALSE(user.fetchDefaultToken().empty());
    ASSERT_EQ(user.login("13800000001", "jj123456")["success"], 1);
    DemoState demo;

    const std::filesystem::path pages = std::filesystem::path(JJ_SANDBOX_DATA_DIR) / "pages";
    size_t served = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pages)) {
        if (!entry.is_regular_file()) continue;
        const std::string path = std::filesystem::relative(entry.path(), pages).generic_string();
        const std::string address = path.starts_with("outside/") ? "/" + path : "/m/" + path;
        for (SandboxClient* reader : {&client, &user}) {
            SCOPED_TRACE(address);
            const auto page = reader->get(address + "?token=" + reader->token);
            ASSERT_TRUE(page);
            ASSERT_EQ(page->status, 200);
            EXPECT_EQ(page->body.find("${"), std::string::npos) << "every figure filled in";
            const auto faults = sandbox::offerFaults(demo.fixtures, page->body);
            EXPECT_TRUE(faults.empty()) << joined(faults);
            ++served;
        }
    }
    EXPECT_GE(served, 20u);

    // The registration pop-up's texts, as the client builds them from the activity's answer.
    const Value activity = client.post("prom/register.htm", {}, "1.0").value_or(Value())["msg"];
    const std::string money = activity.value("payCouponValue", ""),
                      ticket = activity.value("incInterestValue", "");
    EXPECT_EQ(money, "2000");
    EXPECT_EQ(ticket, "1.5");
    for (const std::string& text : {money + "元体验金＋" + ticket + "％加息券",
                                    money + "元体验金和" + ticket + "％加息券，已领取并放入您的账户中！"})
        EXPECT_TRUE(sandbox::offerFaults(demo.fixtures, text).empty()) << text;
    const Value invitation = user.post("prom/recommend_url.htm", {}, "", "1.1").value_or(Value())["msg"];
    EXPECT_NE(invitation.value("content", "").find("2000元体验金"), std::string::npos) << invitation.dump();
    EXPECT_TRUE(sandbox::offerFaults(demo.fixtures, invitation.value("content", "")).empty());

    // One rate per product on every list that names one.
    const sandbox::Params page0{{"pageNum", "0"}, {"pageSize", "50"}};
    const struct {
        SandboxClient* reader;
        const char* path;
        sandbox::Params fields;
        const char* signVersion;
    } answers[] = {
        {&client, "appFloor/list.htm", {}, ""},           {&client, "claims/info/investment.htm", page0, ""},
        {&client, "product/hotRecommend.htm", {}, "1.0"}, {&client, "fp/info/list.htm", page0, ""},
        {&user, "fp/order/hold.htm", page0, "1.0"},       {&user, "fp/order/record.htm", page0, "1.0"},
        {&user, "user/claims/record.htm", page0, "1.0"},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.path);
        const Value answer = a.reader->post(a.path, a.fields, a.signVersion).value_or(Value());
        ASSERT_EQ(answer["success"], 1) << answer.dump();
        const auto faults = sandbox::rateFaults(demo.context, answer, a.path);
        EXPECT_TRUE(faults.empty()) << joined(faults);
    }
    const Value floors = client.post("appFloor/list.htm", {}).value_or(Value())["msg"]["data"];
    ASSERT_EQ(floors.size(), 4u);
    EXPECT_EQ(floors[0]["productName"], "招财鲸·新手体验");
    EXPECT_EQ(floors[0]["yieldRateCN"], "8.5");
    EXPECT_EQ(floors[1]["yieldRateCN"], "4.85") << "鲸鲸宝's";
    // A floor that states a wrong rate is found.
    Value wrong = floors;
    wrong[2]["yieldRate"] = "13";
    EXPECT_EQ(sandbox::rateFaults(demo.context, wrong, "floors").size(), 1u);
}
