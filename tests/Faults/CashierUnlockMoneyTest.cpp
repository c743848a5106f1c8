// The money of the web cashier across an absence: the payment service took the confirm of each
// flow's cashier, then its answer was lost (HTTP 500, or the connection closed without one). The
// user leaves the app for longer than the lock allows, comes back, draws the right pattern, taps
// the confirm again on the page that shows, and takes every way back the screens offer. Through
// the app delegate and the real HTTP client against the Sandbox: no new ticket is ever opened and
// nothing is booked after the service acted, so each payment is in the Sandbox's journal once.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/SessionKeys.h"
#include "Faults/FaultRoads.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/NavigationController.h"
#include "support/StoppableClock.h"
#include "tests/Classes/lock/GestureTestSupport.h"
#include "tests/Sandbox/SandboxClient.h"

namespace faults {
namespace {

using namespace std::chrono_literals;
using sandbox::NextAnswer;

constexpr const char* kPattern = "7415963";

enum class Lost { http500, noAnswer };

struct LostCase {
    size_t road;
    Lost lost;
};

std::vector<LostCase> lostTable() {
    // Under the sanitizers (JJ_FAULT_TABLE_SAMPLE) each road plays one of the two, in turn.
    const bool sample = std::getenv("JJ_FAULT_TABLE_SAMPLE") != nullptr;
    std::vector<LostCase> cases;
    for (size_t road = 0; road < webFormRoads().size(); ++road) {
        for (Lost lost : {Lost::http500, Lost::noAnswer}) {
            if (!sample || (road % 2 == 0) == (lost == Lost::http500)) cases.push_back({road, lost});
        }
    }
    return cases;
}

// The lines of the user's balance log, as the Sandbox keeps them: every page of it (a demo user
// has more lines than one page holds).
size_t ledgerLines(Harness& h) {
    constexpr size_t kPageSize = 100;
    sandbox::testing::SandboxClient client(h.server());
    client.token = platform::UserDefaults::standard().stringForKey(SessionKey::loginToken);
    size_t lines = 0;
    for (int page = 0;; ++page) {
        const auto logs =
            client.post("asset/tradeLogs.htm",
                        {{"pageNum", std::to_string(page)}, {"pageSize", std::to_string(kPageSize)}}, "1.0");
        const size_t rows = logs && (*logs)["data"].is_array() ? (*logs)["data"].size() : 0;
        lines += rows;
        if (rows < kPageSize) return lines;
    }
}

// The form sent again as a user who reads the SMS that came last: its code goes into the page
// that shows, so that a new ticket (which sends a new code) would be paid as the user pays it,
// not refused for a code left out.
void confirmAgain(Harness& h, const WebFormRoad& road) {
    if (h.app().findTextField(kCashierCodePlaceholder)) {
        h.type(kCashierCodePlaceholder, h.server().lastSmsCode(road.user));
        if (::testing::Test::HasFatalFailure()) return;
    }
    h.tap(road.submitTitle);
}

class CashierUnlockMoneyTest : public ::testing::TestWithParam<LostCase> {};

TEST_P(CashierUnlockMoneyTest, NoNewTicketAndNothingBookedAfterTheServiceActedWhateverTheUserDoesNext) {
    const WebFormRoad road = webFormRoads()[GetParam().road];
    Harness harness;
    auto& server = harness.server();
    harness.logIn(road.user);
    if (HasFatalFailure()) return;
    harness.startApp();
    if (HasFatalFailure()) return;
    auto& driver = harness.app();
    ASSERT_TRUE(GestureStore::setCurrentPattern(kPattern));
    GestureStore::switchLockOn();
    // The clock the harness installed stays alive while other threads may still be reading it.
    const auto harnessClock = platform::Clock::currentShared();
    const auto clock = std::make_shared<testsupport::StoppableClock>(*harnessClock);
    platform::Clock::install(clock);

    road.prepare(harness);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(harness.settle());
    ASSERT_EQ(server.requests(road.ticketPath).size(), 1u);
    std::map<std::string, size_t> orders;
    for (const auto& path : road.orderPaths) orders[path] = server.requests(path).size();
    const auto cashier = driver.visible<WAPRechargeViewController>();
    ASSERT_NE(cashier, nullptr);

    server.setNextAnswer(road.formPath, GetParam().lost == Lost::http500 ? NextAnswer::actedThenStatus(500)
                                                                         : NextAnswer::actedThenDropped());
    harness.tap(road.submitTitle);
    ASSERT_TRUE(harness.pumpUntil([&] { return harness.sentTo(road.formPath) > 0; }));
    ASSERT_TRUE(harness.settle());
    ASSERT_TRUE(cashier->mayHaveActed());
    const size_t booked = ledgerLines(harness);
    ASSERT_GT(booked, 0u) << "the balance log does not show what the service booked";

    // Away for longer than the lock allows, back, and the right pattern.
    testsupport::awayWithTheClockStopped(*clock, driver, 11s);
    ASSERT_NE(driver.visible<GestureViewController>(), nullptr) << "locked on return";
    gesturetest::drawOnShownGrid(driver, kPattern);
    clock->start();
    ASSERT_EQ(driver.visible<GestureViewController>(), nullptr);
    ASSERT_TRUE(harness.settle());
    EXPECT_EQ(driver.visibleViewController(), cashier);
    EXPECT_EQ(server.requests(road.ticketPath).size(), 1u) << "a new ticket after the unlock";

    // The confirm again on the page that shows, with the code of the SMS that came last: the
    // service pays nothing more and the flow moves on to where its result shows.
    ASSERT_TRUE(harness.pumpUntil([&] { return driver.textHUDs().empty(); }));
    harness.setTapsMayMiss(true);
    confirmAgain(harness, road);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(harness.settle());
    EXPECT_TRUE(harness.pumpUntil([&] { return road.showsEnd(harness); }))
        << "the flow's end is not shown; the screen shows "
        << ::testing::PrintToString(driver.visibleTexts());
    // Every way back the screens offer, as far as they lead.
    for (int back = 0; back < 4; ++back) {
        const auto navigation = driver.visibleViewController()->navigationController();
        if (!navigation || navigation->viewControllers().size() < 2) break;
        tapBarBack(harness);
        ASSERT_TRUE(harness.settle());
        confirmAgain(harness, road);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(harness.settle());
    }

    EXPECT_EQ(server.requests(road.ticketPath).size(), 1u) << "a new ticket was asked for";
    for (const auto& [path, before] : orders) EXPECT_EQ(server.requests(path).size(), before) << path;
    EXPECT_EQ(ledgerLines(harness), booked) << "the balance log changed after the service acted";
}

INSTANTIATE_TEST_SUITE_P(Table, CashierUnlockMoneyTest, ::testing::ValuesIn(lostTable()),
                         [](const ::testing::TestParamInfo<LostCase>& info) {
                             return webFormRoads()[info.param.road].name + (info.param.lost == Lost::http500
                                                                                ? "_ActedThenHttp500"
                                                                                : "_ActedThenDropped");
                         });

}  // namespace
}  // namespace faults
