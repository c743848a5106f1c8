// One story behind every page: the demo users' ledgers agree with the server's time, the
// catalogue and each other, and the pages and answers the Sandbox serves state the catalogue's
// offers and rates. Each kind of contradiction, planted in a copy of the demo state or in a text,
// is found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/DayHeldClock.h"
#include "Sandbox/src/ChinaTime.h"
#include "Sandbox/src/Context.h"
#include "Sandbox/src/Fixtures.h"
#include "Sandbox/src/FundStoryCheck.h"
#include "Sandbox/src/StoryCheck.h"
#include "Sandbox/src/TestServer.h"
#include "Sandbox/src/ledger/LedgerSeed.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "tests/Sandbox/SandboxClient.h"
#include "tests/Sandbox/TemporaryFolder.h"

namespace {

using platform::Value;
using sandbox::TestServer;
using sandbox::testing::SandboxClient;

// Builds the failure message's tail by putting each fault on its own line, indented two spaces
// after a newline. An empty list gives an empty string, so a passing check adds nothing to the
// output.
std::string joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const auto& fault : faults) text += "\n  " + fault;
    return text;
}

// A Sandbox's state of its own, started from the demo users as a fresh server starts, on a clock
// held within one day as a test's server is: the story's figures move at China's midnight. A copy
// to plant a contradiction in reads the same clock.
struct DemoState {
    // The context is built from fixtures, which is declared first and so constructed first. The
    // clock is moved in, so the context holds the only reference to a clock made by default here.
    // A caller that passes the clock of another DemoState shares it, so both see the same now.
    explicit DemoState(
        std::shared_ptr<const platform::Clock> clock = std::make_shared<platform::DayHeldClock>(),
        const std::filesystem::path& data = JJ_SANDBOX_DATA_DIR)
        : fixtures(data), context(fixtures, "salt", nullptr, std::move(clock)) {
        // Replaces whatever the context starts with by the demo users, so every DemoState begins
        // from the same ledgers before a test reads or overwrites them.
        sandbox::resetToDemo(context);
    }
    // Serves a test that edits a copied data folder. It gets a fresh held clock of its own and
    // reads its catalogue from that folder instead of JJ_SANDBOX_DATA_DIR.
    explicit DemoState(const std::filesystem::path& data)
        : DemoState(std::make_shared<platform::DayHeldClock>(), data) {}

    // The catalogue and demo files read from the data folder; storyFaults, offerFaults and
    // rateFaults compare the ledgers and texts against it.
    sandbox::Fixtures fixtures;
    // The server state and clock that the story checks read; tests serialise its state with toJson
    // and load a planted copy with fromJson.
    sandbox::Context context;
};

// The demo user's ledger in a state file's shape, and its pieces by id.
Value& ledgerOf(Value& state, const std::string& mobile) {
    // Scans users in order and returns a reference to the first match's ledger, so a plant edits
    // the planted copy in place. A missing mobile throws instead of returning a null entry, and
    // gtest reports that as a failure of the test.
    for (auto& user : state["users"])
        if (user["mobile"] == mobile) return user["ledger"];
    throw std::runtime_error("no user " + mobile);
}
// Returns the first entry of list whose key field equals id, by reference, so callers can edit it
// or copy it with a plain Value. When nothing matches it throws, naming the id in its dump form.
Value& byKey(Value& list, const char* key, const Value& id) {
    for (auto& entry : list)
        if (entry[key] == id) return entry;
    throw std::runtime_error("no entry " + id.dump());
}

}  // namespace

// The unplanted demo state is the baseline. Every planted case below assumes it has no faults, so
// a fault found there could belong to the demo and not to the plant.
TEST(SandboxStoryTest, TheDemoStateTellsOneStory) {
    DemoState demo;
    const auto faults = sandbox::storyFaults(demo.context);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

namespace {

// The table is long to play: each test plays every kSlices-th kind of it, so that the sanitized
// build's shards share them out.
constexpr size_t kSlices = 6;
// The parameter is a slice index from 0 to kSlices - 1; one test body plays only its own share of
// the table.
class SandboxStoryContradictionTest : public ::testing::TestWithParam<size_t> {};

}  // namespace

// Each case edits one demo user's ledger, loads it into a fresh state and expects storyFaults to
// name that user with the case's text. Amounts are in hundredths of a yuan, as the found texts
// show: 66 is reported as 0.66 and -100 as -1.00.
TEST_P(SandboxStoryContradictionTest, EachKindPlantedInTheStateIsFound) {
    using Plant = std::function<void(Value & ledger, int64_t nowMs)>;
    // Counts back whole days from the held now. For example, daysAgo(now, 15) is now - 15 *
    // kDayMs, which keeps the time of day, unlike chinaMidnight.
    const auto daysAgo = [](int64_t nowMs, int64_t days) { return nowMs - days * sandbox::kDayMs; };
    // Each case carries three things: a label shown by SCOPED_TRACE, a plant that edits the demo
    // user's ledger given the held now, and a substring that some fault about that user must
    // contain.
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
             // Edits the first period of bid 5010's repayment plan in place, so that period is
             // marked received one day after now.
             Value& period = byKey(ledger["claims"], "detailId", 5010)["plan"][0];
             period["receivedMs"] = nowMs + sandbox::kDayMs;
         },
         "bid 5010's period 1 received is dated"},
        {"a record after today: 鲸鲸宝's income of tomorrow",
         [](Value& ledger, int64_t nowMs) {
             // Income is dated at China midnight, so two days past today's midnight lies after
             // today wherever the held clock stands within the day. Kind 2 is the income movement
             // that the later cases also filter on.
             ledger["wealth"].push_back(Value{{"id", "JS-tomorrow"},
                                              {"ms", sandbox::chinaMidnight(nowMs) + 2 * sandbox::kDayMs},
                                              {"kind", 2},
                                              {"amount", 66}});
         },
         "鲸鲸宝's movement JS-tomorrow is dated"},
        {"an order in a claim before the claim was published",
         [&](Value& ledger, int64_t nowMs) {
             // A copy, not a reference: bid 5001 stays in the ledger, and a second bid with its
             // fields is moved to claim JJ20261201003, dated 15 days back.
             Value bid = byKey(ledger["claims"], "detailId", 5001);
             bid["detailId"] = 5901;
             bid["claimSn"] = "JJ20261201003";
             bid["bidMs"] = daysAgo(nowMs, 15);
             ledger["claims"].push_back(bid);
         },
         "bid 5901 on JJ20261201003 is dated"},
        {"a claim held in repayment shown as still raising",
         [](Value& ledger, int64_t nowMs) {
             // Same copy of bid 5001 as above but dated a minute ago. The copy brings 5001's other
             // fields with it, and the found text shows the check reading this bid as being repaid
             // while the catalogue still shows the claim raising.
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
        {"a redemption of what was never held: a purchase that failed, redeemed, whose payment the balance "
         "log never had",
         [&](Value& ledger, int64_t nowMs) {
             // Turns the failed purchase into a redemption made two days ago that arrives
             // tomorrow. The found text shows the check then expecting a balance line for the
             // order's payment that the log lacks.
             Value& failed = byKey(ledger["funds"], "orderId", "FO2026111001");
             failed["state"] = "redeemed";
             failed["repurchaseMs"] = daysAgo(nowMs, 2);
             failed["arrivalMs"] = nowMs + sandbox::kDayMs;
         },
         ", but the balance log has no line of it"},
        {"a withdrawal beyond the balance",
         [](Value& ledger, int64_t) {
             // The first recharge a withdrawal instead: what follows is paid from nothing.
             Value& first = ledger["balanceLog"][0];
             // The first balance line becomes a withdrawal of -100, that is -1.00. With the
             // recharge gone, the running balance drops below zero, and the found text expects the
             // check to report -1.00.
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
             // Only the order's arrival moves, to its redemption time; the balance log keeps the
             // old date, so the two records of one redemption disagree.
             Value& redeemed = byKey(ledger["funds"], "orderId", "FO2026111801");
             redeemed["arrivalMs"] = redeemed["repurchaseMs"];
         },
         "FO2026111801's redeemed money is dated"},
        {"one bid dated differently on the balance log and in the records",
         [](Value& ledger, int64_t) {
             // Only the claim record moves two days earlier; the balance line for the same bid
             // keeps its date.
             Value& bid = byKey(ledger["claims"], "detailId", 5002);
             bid["bidMs"] = bid["bidMs"].get<int64_t>() - 2 * sandbox::kDayMs;
         },
         "bid 5002 is dated"},
        {"a fund order whose income log does not add up to its income",
         [](Value& ledger, int64_t) { byKey(ledger["funds"], "orderId", "FO2026120101")["logDays"] = 0; },
         "FO2026120101 earned 0.62 but its income log, 0 days on 5000.00 at 4.50%, adds up to 0.00"},
        {"a fund order's income that is not what its amount and its plan's rate give",
         [](Value& ledger, int64_t) {
             // Four days on 20,000 at 4.50%: 2.47 a day, not 3.08.
             byKey(ledger["funds"], "orderId", "FO2026112401")["interest"] = 1232;
         },
         "FO2026112401 earned 12.32 but its income log, 4 days on 20000.00 at 4.50%, adds up to 9.88"},
        {"a fund order paid at a rate that is not its plan's",
         [](Value& ledger, int64_t) { byKey(ledger["funds"], "orderId", "FO2026112402")["yieldRate"] = "6"; },
         "FO2026112402 shows 鲸鲸七日盈第004期 at 6%, its plan 鲸鲸七日盈第004期 at 4.50%"},
        {"鲸鲸宝's income of a day that is not what its holding and rate give",
         [](Value& ledger, int64_t nowMs) {
             // Three days ago: about 5,037 at 4.85% earn 0.67, not 12.80.
             const int64_t midnight = sandbox::chinaMidnight(nowMs) - 2 * sandbox::kDayMs;
             // Touches only the kind 2 income line dated at that midnight and sets it to 12.80.
             // Other movements of the day are left as they are.
             for (auto& movement : ledger["wealth"])
                 if (movement["kind"] == 2 && movement["ms"] == midnight) movement["amount"] = 1280;
         },
         "鲸鲸宝 earned 12.80 for"},
        {"a day 鲸鲸宝 held money without its income",
         [](Value& ledger, int64_t nowMs) {
             // The day's income is removed by building a new array of the movements to keep and
             // replacing the old one, instead of erasing from the array while iterating it. The
             // day's holding stays, so the check sees money held with no income.
             const int64_t midnight = sandbox::chinaMidnight(nowMs) - 5 * sandbox::kDayMs;
             Value kept = Value::array();
             for (auto& movement : ledger["wealth"])
                 if (movement["kind"] != 2 || movement["ms"] != midnight) kept.push_back(movement);
             ledger["wealth"] = kept;
         },
         "鲸鲸宝 earned 0.00 for"},
        {"a fund order paid outside its period's raise: before the raise began",
         [&](Value& ledger, int64_t nowMs) {
             // Pays FO2026120101 three days ago; the found text expects the check to place that
             // before its period's raise began.
             byKey(ledger["funds"], "orderId", "FO2026120101")["payMs"] = daysAgo(nowMs, 3);
         },
         "fund order FO2026120101 is paid"},
        {"a fund order paid outside its period's raise: in its closed term",
         [&](Value& ledger, int64_t nowMs) {
             // Without it the first raise did not fill: a second followed, and the closed term
             // began yesterday.
             byKey(ledger["funds"], "orderId", "FO2026112402")["payMs"] = daysAgo(nowMs, 1);
         },
         "fund order FO2026112402 is paid"},
        {"a redemption outside a second raise: in a period that filled its first raise",
         [&](Value& ledger, int64_t nowMs) {
             // Redeems FO2026112402 yesterday. Per the case's label, its period filled its first
             // raise, so no second raise allows a redemption at that time.
             Value& held = byKey(ledger["funds"], "orderId", "FO2026112402");
             held["state"] = "redeemed";
             held["repurchaseMs"] = daysAgo(nowMs, 1);
             held["arrivalMs"] = nowMs + sandbox::kDayMs;
         },
         "fund order FO2026112402 is redeemed"},
        {"a holding kept past the end of its period's closed term",
         [](Value& ledger, int64_t) {
             // Undoes the maturity of FO2026111301: back to holding, and both redemption dates
             // cleared to 0, so the check sees it held past its closed term.
             Value& matured = byKey(ledger["funds"], "orderId", "FO2026111301");
             matured["state"] = "holding";
             matured["repurchaseMs"] = 0;
             matured["arrivalMs"] = 0;
         },
         "fund order FO2026111301 is still held"},
        {"a fund order short of the days of income its period gives",
         [](Value& ledger, int64_t) {
             // Five days of income and a matching interest of 1.85 keep the sum consistent, so the
             // only contradiction left is the day count; the found text expects 6 days from its
             // period.
             Value& held = byKey(ledger["funds"], "orderId", "FO2026112402");
             held["logDays"] = 5;
             held["interest"] = 185;
         },
         "fund order FO2026112402 has 5 days of income, its period gives it 6"},
        {"a newcomer coupon that is not the newcomer gift",
         [](Value& ledger, int64_t) { byKey(ledger["coupons"], "id", 7003)["amount"] = 888; },
         "newcomer coupon 7003 holds 888元, the newcomer gift is 2000元"},
        {"an interest ticket of the registration that is not the newcomer offer's",
         [](Value& ledger, int64_t) {
             // Adds a copy of coupon 7002 as 7904, moved to activityId 1 at 2%, with a text that
             // agrees with the amount. Only the rate then differs from the newcomer offer's 1.5%
             // seen elsewhere in this test file.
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
             // Here the amount, 1.5, is the offer's rate, but the text says 2.5%. The found text
             // expects the check to catch a text that disagrees with its own amount.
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
             // The arrival moves one day later than the date the rule gave, while the application
             // time is left alone.
             Value& withdrawal = byKey(ledger["withdrawals"], "exchangeId", "TX2026111601");
             withdrawal["arrivalMs"] = withdrawal["arrivalMs"].get<int64_t>() + sandbox::kDayMs;
         },
         "withdrawal TX2026111601, applied for"},
        {"a withdrawal arriving before it was applied for",
         [](Value& ledger, int64_t) {
             // Sets the arrival to the start of the China day on which the withdrawal was applied
             // for. That lies before the application unless it was made exactly at midnight.
             Value& withdrawal = byKey(ledger["withdrawals"], "exchangeId", "TX2026111601");
             withdrawal["arrivalMs"] = sandbox::chinaMidnight(withdrawal["appliedMs"].get<int64_t>());
         },
         "withdrawal TX2026111601, applied for"},
        {"a newcomer coupon's text giving the newcomer product a minimum",
         [](Value& ledger, int64_t) {
             // Only the text changes. The newcomer product has no minimum, so a stated 2000元起投 is
             // a contradiction even though 2000 is the gift's amount.
             byKey(ledger["coupons"], "id", 7003)["desc"] = "新手体验金，新手标2000元起投";
         },
         "coupon 7003's desc 「新手体验金，新手标2000元起投」 states 2000元起投"},
    };
    DemoState demo;
    // Serialised once. Each case plants into a fresh copy of this snapshot, so plants never leak
    // into one another.
    const Value demoState = demo.context.state().toJson();
    // Slice p plays the cases p, p + 6, p + 12 and so on. For example, slice 2 plays cases 2, 8,
    // 14, 20 and 26 of the 27. The six slices together cover every case exactly once.
    for (size_t i = GetParam(); i < std::size(cases); i += kSlices) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.contradiction);
        Value planted = demoState;
        // The plant receives the same held now that the planted state will be checked against, so
        // "tomorrow" and "daysAgo" agree with the check.
        c.plant(ledgerOf(planted, "13800000001"), demo.context.nowMs());
        // Shares the demo's clock, so the copy's now and China midnight match those the plant
        // used. Constructing it resets the copy to the demo, and the next line replaces that state
        // with the planted one.
        DemoState copy{demo.context.clock()};
        // A planted state that fails to load stops the whole test here, so the later cases of this
        // slice are not played.
        ASSERT_TRUE(copy.context.state().fromJson(planted));
        const auto faults = sandbox::storyFaults(copy.context);
        const bool found = std::any_of(faults.begin(), faults.end(), [&](const std::string& fault) {
            // The fault must be attributed to the planted user by its "13800000001: " prefix, and
            // it need only contain the case's text, not equal it. Faults about other users or
            // other planted texts do not count.
            return fault.starts_with("13800000001: ") && fault.find(c.found) != std::string::npos;
        });
        EXPECT_TRUE(found) << "looked for: " << c.found << joined(faults);
    }
}

// Runs the contradiction test once per slice, with parameters 0 to 5, so that sharded runs can
// split the table.
INSTANTIATE_TEST_SUITE_P(Slices, SandboxStoryContradictionTest, ::testing::Range<size_t>(0, kSlices));

// A payment the web cashier accepted is on the ledger, once: one with nothing booked, whose order
// still waits for its payment, one booked as a line of another amount, and two booked as one line
// are found.
TEST(SandboxStoryTest, ACardPaymentTheCashierAcceptedAndTheLedgerDoesNotHoldOnceIsFound) {
    // Each case below adds order 9001 and one or more cashier tickets to a copy of the demo state,
    // then expects the user's faults to contain every listed text.
    DemoState demo;
    const Value demoState = demo.context.state().toJson();
    Value user;
    for (const auto& entry : demoState["users"])
        if (entry["mobile"] == "13800000001") user = entry;
    // The recharge and two-recharge cases reuse this line's amount and tradeNo. The assertion
    // makes sure the first balance line is a recharge before they do.
    const Value& recharge = user["ledger"]["balanceLog"][0];
    ASSERT_EQ(recharge["typeText"], "充值");
    // An order of 1,000.00, 400.00 of it from the balance and the rest by card.
    const Value order{
        {"id", "9001"},       {"userId", user["id"]}, {"orderType", "1"},  {"productId", "JJ20261201003"},
        {"amount", 100000},   {"balancePart", 40000}, {"cardPart", 60000}, {"status", "unpaid"},
        {"payAmount", 100000}};
    // Builds a cashier ticket already marked as applied. Only tickets of kind "order" point at
    // order 9001; recharge tickets have an empty orderId.
    const auto ticket = [&](const char* id, const char* kind, const Value& amount, const Value& tradeNo) {
        return Value{{"id", id},
                     {"userId", user["id"]},
                     {"kind", kind},
                     {"amount", amount},
                     {"cardNo", "6203080000001234"},
                     {"orderId", std::string(kind) == "order" ? "9001" : ""},
                     {"orderType", "1"},
                     {"applied", true},
                     {"tradeNo", tradeNo}};
    };
    // Unlike the first table, a case may list several texts, and every one of them must appear
    // among the user's faults.
    const struct {
        const char* contradiction;
        std::vector<Value> tickets;
        std::vector<std::string> found;
    } cases[] = {
        {"an order's card part the payment service took, with nothing booked",
         {ticket("c1", "order", 60000, "")},
         {"the card payment of 600.00 on cashier ticket c1 for order 9001 is not on the balance log",
          "order 9001 still waits for its payment, though the card paid 600.00 for it on cashier ticket c1"}},
        {"a recharge booked as a line of another amount",
         {ticket("c2", "recharge", recharge["amount"].get<int64_t>() + 1, recharge["tradeNo"])},
         {"on cashier ticket c2 is on the balance log as " + recharge["tradeNo"].get<std::string>()}},
        {"two recharges booked as one line",
         {ticket("c3", "recharge", recharge["amount"], recharge["tradeNo"]),
          ticket("c4", "recharge", recharge["amount"], recharge["tradeNo"])},
         {"is the balance line " + recharge["tradeNo"].get<std::string>() + " that cashier ticket c"}},
    };
    // Every case starts again from the demo snapshot plus the unpaid order. The order is added in
    // every case, but only the first one has a ticket that points at it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contradiction);
        Value planted = demoState;
        planted["orders"].push_back(order);
        // c2 pays one hundredth more than the balance line it names. c3 and c4 both name the same
        // balance line, so one line has to answer for two payments.
        for (const auto& entry : c.tickets) planted["tickets"].push_back(entry);
        DemoState copy{demo.context.clock()};
        // Loads into a fresh DemoState that shares the demo's clock, as the first table does.
        ASSERT_TRUE(copy.context.state().fromJson(planted));
        const auto faults = sandbox::storyFaults(copy.context);
        for (const auto& expected : c.found) {
            const bool found = std::any_of(faults.begin(), faults.end(), [&](const std::string& fault) {
                return fault.starts_with("13800000001: ") && fault.find(expected) != std::string::npos;
            });
            EXPECT_TRUE(found) << "looked for: " << expected << joined(faults);
        }
    }
}

// The catalogue's other buyers are bids of a period too: one dated before its raise is found.
TEST(SandboxStoryTest, ACatalogueBidBeforeItsPeriodsRaiseIsFound) {
    // The catalogue is edited in a copy of the data folder, so the shared data stays untouched for
    // the other tests.
    sandbox::testing::TemporaryFolder copy;
    std::filesystem::copy(JJ_SANDBOX_DATA_DIR, copy.path, std::filesystem::copy_options::recursive);
    const auto funds = copy.path / "demo" / "funds.json";
    // The first bid of the first plan is the one planted. The assertions that follow pin it to
    // JJ7D006, whose raise began one day ago, so a bid placed three days ago falls before the
    // raise.
    Value catalogue = Value::parse(std::ifstream(funds));
    Value& bid = catalogue["plans"][0]["bids"][0];
    ASSERT_EQ(catalogue["plans"][0]["productCode"], "JJ7D006");
    ASSERT_EQ(catalogue["plans"][0]["raiseDaysAgo"], 1);
    bid["daysAgo"] = 3;
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the next DemoState reads the folder.
    std::ofstream(funds) << catalogue.dump(2);

    // A new state built on the edited folder, with its own fresh clock, so the raise and the bid
    // are measured from the same now.
    DemoState planted(copy.path);
    const auto faults = sandbox::storyFaults(planted.context);
    // The expected prefix is built with the same yuan and mobile formatting helpers the fault text
    // uses, from the planted bid's own amount and mobile. The period appears in the text as fund
    // 101/006.
    const std::string expected =
        "fund 101/006: sold " +
        sandbox::formatYuanGrouped(*sandbox::parseYuan(bid["amount"].get<std::string>())) + " to " +
        sandbox::maskMobile(bid["mobile"].get<std::string>());
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                            [&](const std::string& fault) {
                                // Checks a prefix plus a phrase, because the rest of the fault
                                // line, such as dates, is not pinned here.
                                return fault.starts_with(expected) &&
                                       fault.find("outside its raise") != std::string::npos;
                            }))
        << "looked for: " << expected << joined(faults);
}

namespace {

// Finds a period among the built answers by product id and period number and returns it by
// reference, so plants edit the copy in place. It throws when no period matches.
sandbox::FundAnswers::Period& periodOf(sandbox::FundAnswers& answers, const char* productId,
                                       const char* periodNo) {
    for (auto& period : answers.periods)
        if (period.productId == productId && period.periodNo == periodNo) return period;
    throw std::runtime_error(std::string("no period ") + productId + "/" + periodNo);
}
// Returns the demo user's answers by reference; a missing user throws instead of a plant silently
// doing nothing.
sandbox::FundAnswers::User& demoUserOf(sandbox::FundAnswers& answers) {
    for (auto& user : answers.users)
        if (user.mobile == "13800000001") return user;
    throw std::runtime_error("no fund answers of 13800000001");
}

}  // namespace

// What the fund pages are told against the periods' calendars and bids and the ledgers: each
// contradiction between two answers, or between an answer and the story, planted in a copy of
// the demo's answers, is found; the demo's own have none.
TEST(SandboxStoryTest, EachFundAnswerContradictionPlantedInACopyIsFound) {
    using Answers = sandbox::FundAnswers;
    using Plant = std::function<void(Answers&)>;
    // A shortcut to one of the demo user's holding rows by order id, returned by reference for
    // editing.
    const auto holding = [](Answers& answers, const char* orderId) -> Value& {
        return byKey(demoUserOf(answers).holdings, "orderId", orderId);
    };
    DemoState demo;
    // China midnight of the held now. The cases date introductions and results from it, for
    // example today - 4 * kDayMs for a raise start four days back.
    const int64_t today = sandbox::chinaMidnight(demo.context.nowMs());
    // The period figures in the found texts fit together. For example, 101/005 has bids of
    // 170,000元 of 200,000元, which is 85% sold and leaves 30,000元 to buy, the plan list's figure
    // that the detail's 174000 is compared to.
    const struct {
        const char* contradiction;
        Plant plant;
        const char* found;
    } cases[] = {
        {"a period on sale outside its raise, in its closed term",
         [](Answers& a) { periodOf(a, "101", "004").listed["bidResidueValue"] = 1000; },
         "fund 101/004: is on sale (剩余可投 1,000元) outside its raise"},
        {"a period in its raise, not full, that is not on sale",
         [](Answers& a) { periodOf(a, "101", "006").listed["bidResidueValue"] = 0; },
         "fund 101/006: shows 剩余可投 0元, its bids leave 155,000元 to buy"},
        {"a sold share that is not the bids': the catalogue's figure of old",
         [](Answers& a) { periodOf(a, "101", "005").listed["bidPercentage"] = 13; },
         "fund 101/005: shows 13% sold, its bids of 170,000元 of 200,000元 make 85%"},
        {"the plan detail and the plan list disagreeing",
         [](Answers& a) { periodOf(a, "101", "005").detail["bidResidueValue"] = 174000; },
         "fund 101/005: the plan detail shows bidResidueValue 174000, the plan list 30000"},
        {"an introduction that names the first raise of a period in its second",
         [&](Answers& a) {
             // Dates the introduction's raise start four days back; per the label, that is the
             // period's first raise, while the period is in its second.
             periodOf(a, "101", "005").introduction["mjStart"] =
                 sandbox::formatDate(today - 4 * sandbox::kDayMs);
         },
         "fund 101/005: its introduction says mjStart"},
        {"an introduction whose closed term is not the calendar's",
         [&](Answers& a) {
             // Moves the introduction's closed-term end to five days from today, away from the
             // calendar's date.
             periodOf(a, "101", "004").introduction["fbEnd"] =
                 sandbox::formatDate(today + 5 * sandbox::kDayMs);
         },
         "fund 101/004: its introduction says fbEnd"},
        {"a buyers list made up of the sold share: the user's 20,000 shown as 2,000",
         [](Answers& a) {
             // Changes only the demo user's row, found by its masked mobile, from 20,000 to 2,000,
             // so the buyer list no longer matches the bids.
             for (auto& row : periodOf(a, "101", "005").buyers)
                 if (row["mobilePhone"] == "138****0001") row["amountCN"] = "2,000.00";
         },
         "fund 101/005: its buyers list is not its bids"},
        {"a buyers list without one of its bids",
         [](Answers& a) { periodOf(a, "101", "004").buyers.erase(0); },
         "fund 101/004: its buyers list is not its bids"},
        {"a buyer dated on another day than the bid",
         [](Answers& a) {
             // Moves the first buyer's payment two days earlier than the bid it mirrors.
             Value& row = periodOf(a, "101", "006").buyers[0];
             row["payTime"] = row["payTime"].get<int64_t>() - 2 * sandbox::kDayMs;
         },
         "fund 101/006: its buyers list is not its bids"},
        {"one period in two states on the holdings list",
         [&](Answers& a) { holding(a, "FO2026111501")["productDetailStatus"] = 4; },
         "fund order FO2026111501: the holdings list shows its period paying back, its calendar in its "
         "closed term"},
        {"a redemption offered outside a second raise",
         [&](Answers& a) { holding(a, "FO2026112402")["canRepurchase"] = 1; },
         "fund order FO2026112402 is offered for redemption outside a second raise"},
        {"a holding in its period's second raise not offered for redemption",
         [&](Answers& a) { holding(a, "FO2026112401")["canRepurchase"] = 0; },
         "fund order FO2026112401 is not offered for redemption in its period's second raise"},
        {"a purchase record whose outcome is not its period's",
         [](Answers& a) { byKey(demoUserOf(a).purchases, "orderId", "FO2026120101")["isSuccess"] = 2; },
         "fund order FO2026120101: the purchase records show isSuccess 2, its period raising makes it 1"},
        {"an order listed as paid on another day",
         [&](Answers& a) {
             // Moves only the holding row's payment date, by three days, away from the order's.
             Value& row = holding(a, "FO2026112401");
             row["payTime"] = row["payTime"].get<int64_t>() - 3 * sandbox::kDayMs;
         },
         "fund order FO2026112401 is listed as paid"},
        {"an income log that calls a day of the raise a day of the closed term",
         [](Answers& a) {
             // Relabels only the last entry of the order's income log; the found text expects the
             // check to catch a raise day called a closed-term day.
             Value& log = demoUserOf(a).incomeLogs["FO2026112402"];
             log[log.size() - 1]["description"] = "封闭期收益";
         },
         "fund order FO2026112402's income log calls"},
        {"a purchase result whose 募集期满 is not the raise the introduction names",
         [&](Answers& a) {
             // Replaces the order's purchase result with one whose full time is two days before
             // today, which the check compares to the raise named in the introduction.
             demoUserOf(a).results["FO2026112401"] = Value{{"orderStatus", 1},
                                                           {"payTime", 0},
                                                           {"incomeTime", 0},
                                                           {"fullTime", today - 2 * sandbox::kDayMs}};
         },
         "fund order FO2026112401's purchase result says 募集期满"},
        {"a redemption record of the amount and its income, not of what the form offered",
         [](Answers& a) {
             // 20,104.96 is the amount plus its income, not the 20,100.00 the form offered.
             byKey(demoUserOf(a).redemptions, "orderId", "FO2026111801")["repurchaseAmountCN"] = "20,104.96";
         },
         "fund order FO2026111801's redemption record says 20,104.96, its form offered 20,100.00"},
        {"a fund account total that counts a holding's income",
         [](Answers& a) {
             // Both the fund page total and the mine page figure are raised together by the
             // holding's income of 9.88, so the two answers agree with each other and only the
             // story is contradicted.
             demoUserOf(a).fund["totalAmountCN"] = "30,009.88";
             demoUserOf(a).mine["fpAmountF"] = "30,009.88";
         },
         "the fund account's total is 30,009.88"},
        {"a redemption that raises the fund account's total and 总资产 by the income",
         [](Answers& a) {
             auto& redemption = *demoUserOf(a).redemption;
             redemption.fundAfter["totalAmountCN"] = "30,009.88";
             redemption.mineAfter["fpAmountF"] = "30,009.88";
             // Raises 总资产 by the same 9.88, from 156,419.28 to 156,429.16, along with the fund
             // totals.
             redemption.mineAfter["totalAmountF"] = "156,429.16";
         },
         "redeeming fund order FO2026112401 changes totalAmountF from 156,419.28 to 156,429.16"},
        {"a redemption whose record is not the amount its form offered",
         [](Answers& a) { demoUserOf(a).redemption->recorded["repurchaseAmountCN"] = "20,009.88"; },
         "redeeming fund order FO2026112401 records 20,009.88, its form offered 20,000.00"},
    };
    // The answers are built once from the demo. The demo's own set must be free of faults before
    // any plant, so a fault found later can be put down to the plant.
    Answers answers = sandbox::fundAnswers(demo.context);
    ASSERT_TRUE(demoUserOf(answers).redemption.has_value());
    const auto clean = sandbox::fundAnswerFaults(demo.context, answers);
    EXPECT_TRUE(clean.empty()) << joined(clean);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contradiction);
        // Each case plants into its own copy of the answers, and the check reads the unchanged
        // demo context.
        Answers planted = answers;
        c.plant(planted);
        const auto faults = sandbox::fundAnswerFaults(demo.context, planted);
        const bool found = std::any_of(faults.begin(), faults.end(), [&](const std::string& fault) {
            // Period faults are not tied to a user, so unlike the ledger tables there is no mobile
            // prefix to require.
            return fault.find(c.found) != std::string::npos;
        });
        EXPECT_TRUE(found) << "looked for: " << c.found << joined(faults);
    }
}

// Checks free texts against the catalogue's newcomer offer and rates. Each case gives the exact
// number of faults expected.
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
    // An exact count is required, not just some fault. For example, the 12.00% with 100 元起投 text
    // must give two faults, one for the rate and one for the minimum.
    for (const auto& c : cases) {
        const auto faults = sandbox::offerFaults(fixtures, c.text);
        EXPECT_EQ(faults.size(), c.faults) << c.text << joined(faults);
    }
}

// The pages and answers as the server serves them, to a guest and to the demo user.
TEST(SandboxStoryTest, ThePagesAndAnswersStateTheCataloguesOffersAndRates) {
    // The guest reads with only the default token; the user client also logs in as the demo user,
    // so each page is checked as both see it.
    TestServer server;
    SandboxClient client{server};
    ASSERT_FALSE(client.fetchDefaultToken().empty());
    SandboxClient user{server};
    ASSERT_FALSE(user.fetchDefaultToken().empty());
    ASSERT_EQ(user.login("13800000001", "jj123456")["success"], 1);
    // A separate demo state whose fixtures and context give the catalogue the served texts are
    // checked against.
    DemoState demo;

    const std::filesystem::path pages = std::filesystem::path(JJ_SANDBOX_DATA_DIR) / "pages";
    size_t served = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pages)) {
        if (!entry.is_regular_file()) continue;
        const std::string path = std::filesystem::relative(entry.path(), pages).generic_string();
        // Pages under outside/ are served from the site root and all others under /m/, each
        // requested at its path relative to the pages folder.
        const std::string address = path.starts_with("outside/") ? "/" + path : "/m/" + path;
        // Every page is fetched twice, once by each reader, each passing its own token in the
        // query.
        for (SandboxClient* reader : {&client, &user}) {
            SCOPED_TRACE(address);
            const auto page = reader->get(address + "?token=" + reader->token);
            ASSERT_TRUE(page);
            ASSERT_EQ(page->status, 200);
            // A ${ left in the body is a placeholder the server did not fill.
            EXPECT_EQ(page->body.find("${"), std::string::npos) << "every figure filled in";
            const auto faults = sandbox::offerFaults(demo.fixtures, page->body);
            EXPECT_TRUE(faults.empty()) << joined(faults);
            ++served;
        }
    }
    // Served counts fetches, two per file, so at least 20 means at least ten page files were found
    // and served.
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
    // The invitation text must name the 2000元 gift and must state nothing against the catalogue.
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
    // Each list answer must succeed and name each product at its catalogue rate; the path tells
    // rateFaults which answer it is reading.
    for (const auto& a : answers) {
        SCOPED_TRACE(a.path);
        const Value answer = a.reader->post(a.path, a.fields, a.signVersion).value_or(Value());
        ASSERT_EQ(answer["success"], 1) << answer.dump();
        const auto faults = sandbox::rateFaults(demo.context, answer, a.path);
        EXPECT_TRUE(faults.empty()) << joined(faults);
    }
    // The floors list is read again, this time only its data array, to pin its size and known
    // rates and to plant a wrong rate.
    const Value floors = client.post("appFloor/list.htm", {}).value_or(Value())["msg"]["data"];
    ASSERT_EQ(floors.size(), 4u);
    EXPECT_EQ(floors[0]["productName"], "招财鲸·新手体验");
    EXPECT_EQ(floors[0]["yieldRateCN"], "8.5");
    EXPECT_EQ(floors[1]["yieldRateCN"], "4.85") << "鲸鲸宝's";
    // A floor that states a wrong rate is found.
    Value wrong = floors;
    // The third floor gets a wrong rate, and exactly one fault is expected, so the floors that
    // were left alone must raise none.
    wrong[2]["yieldRate"] = "13";
    EXPECT_EQ(sandbox::rateFaults(demo.context, wrong, "floors").size(), 1u);
}
