// Which address ends which cashier flow, and how repeated hits run their hand-off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/common/HandOffWatch.h"
#include "Classes/funding/CashierReturn.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "support/PlatformHostsConfig.h"

namespace {

class CashierReturnTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::installPlatformHostsConfig(); }
    platform::testing::PlatformTestScope scope;
};

struct ReturnCase {
    const char* url;
    CashierFlags flags;
    CashierHandOff expected;
};

const CashierFlags kRecharge{.isBind = true};
const CashierFlags kBinding{.isrenzheng = true};
const CashierFlags kClaim{.isP2P = true};
const CashierFlags kWealth{.isJJB = true};
const CashierFlags kFund{.isFound = true};
const CashierFlags kOlder{};

}  // namespace

TEST_F(CashierReturnTest, FlagsAndAddressChooseTheHandOff) {
    using H = CashierHandOff;
    const std::vector<ReturnCase> cases = {
        // The result address in each flow, query and fragment aside.
        {"https://api.jj.test/pay/return_url.htm?ticket=1", kRecharge, H::pushRecorde},
        {"https://api.jj.test/pay/return_url.htm", kBinding, H::pushBindCardList},
        {"https://www.jj.test/pay/return_url.htm#done", kClaim, H::p2pReturn},
        {"https://m.jj.test:8443/pay/return_url.htm", kWealth, H::pushJJBReturn},
        {"https://API.JJ.TEST/pay/return_url.htm", CashierFlags{.isP2P = true, .isJJB = true},
         H::pushJJBReturn},
        {"https://api.jj.test/pay/return_url.htm", kFund, H::None},
        {"https://api.jj.test/pay/return_url.htm", kOlder, H::None},
        {"https://api.jj.test/pay/toFundAccountReturn.htm?x=1", kFund, H::pushReturn},
        {"https://api.jj.test/pay/toFundAccountReturn.htm", kRecharge, H::None},
        // Leaving the cashier counts in every flow, first of all rules.
        {"https://api.jj.test/dummy_url.htm", kOlder, H::modalWaitController},
        {"https://api.jj.test/dummy_url.htm", CashierFlags{.isBind = true, .isFound = true},
         H::modalWaitController},
        // Off the platform's hosts, or not https: an ordinary load.
        {"https://pay.example.com/pay/return_url.htm", kRecharge, H::None},
        {"https://m.jj.test/pay/return_url.htm", kRecharge, H::None},  // the pages' host, other port
        {"http://api.jj.test/pay/return_url.htm", kRecharge, H::None},
        {"https://api.jj.test.example.com/pay/return_url.htm", kRecharge, H::None},
        // Only in a query or another path: not a return address.
        {"https://pay.example.com/cashier?back=https://api.jj.test/pay/return_url.htm", kRecharge, H::None},
        {"https://api.jj.test/api/pay/recharge.htm?next=/pay/return_url.htm", kRecharge, H::None},
        {"https://api.jj.test/x/pay/return_url.htm", kRecharge, H::None},
        {"https://api.jj.test/pay/return_url.htm.bak", kRecharge, H::None},
        {"https://api.jj.test/dummy_url.html", kClaim, H::None},
        {"not an address /pay/return_url.htm", kRecharge, H::None},
    };
    for (const ReturnCase& c : cases) {
        EXPECT_EQ(cashierHandOffName(cashierHandOffFor(c.url, c.flags)),
                  std::string(cashierHandOffName(c.expected)))
            << c.url;
    }
    EXPECT_EQ(cashierCounterOf(H::modalWaitController), CashierCounter::Leave);
    EXPECT_EQ(cashierCounterOf(H::pushRecorde), CashierCounter::Result);
    EXPECT_EQ(cashierCounterOf(H::None), CashierCounter::None);
}

// Hits of one watched address: "H" a hit, "+" the run loop's next turn. The first hit lets the
// load go on and runs the hand-off at the next turn; a later hit runs it at once, cancelling a
// run still pending, and refuses the load.
TEST_F(CashierReturnTest, RepeatedHitsRunTheHandOffOncePerPairAndRefuseTheLaterLoads) {
    struct Sequence {
        const char* steps;
        const char* allowed;  // one letter per hit: y allowed, n refused
        int runs;
    };
    for (const Sequence s : {Sequence{"H+", "y", 1}, Sequence{"HH+", "yn", 1}, Sequence{"H+H+", "yn", 2},
                             Sequence{"HH+H+", "ynn", 2}}) {
        HandOffWatch watch;
        int counter = 0, runs = 0;
        std::string allowed;
        for (const char* step = s.steps; *step; ++step) {
            if (*step == 'H') {
                allowed += watch.hit(counter, "pushRecorde", platform::Duration::zero(), [&] { ++runs; })
                               ? 'y'
                               : 'n';
            } else {
                scope.runUntilIdle();
            }
        }
        scope.advance(std::chrono::seconds(1));
        EXPECT_EQ(allowed, s.allowed) << s.steps;
        EXPECT_EQ(runs, s.runs) << s.steps;
    }
}

TEST_F(CashierReturnTest, APendingHandOffDiesWithItsWatch) {
    int counter = 0, runs = 0;
    {
        HandOffWatch watch;
        EXPECT_TRUE(watch.hit(counter, "p2pReturn", std::chrono::milliseconds(500), [&] { ++runs; }));
        EXPECT_TRUE(watch.isPending("p2pReturn"));
    }
    scope.advance(std::chrono::seconds(1));
    EXPECT_EQ(runs, 0);
}
