// A quick double tap on the order page's pay button (实付): the first tap creates the order and
// its answer slides the pay sheet up; the second comes 0.12 s after that answer, where the
// sheet's card row stands once the sheet has slid up. Through the real HTTP client against the
// Sandbox (on the real clock, stopped for the 0.12 s), with the order answered, or made by the
// server and its answer lost (HTTP 500, the connection dropped): the Sandbox holds one order and
// no card cashier is asked for, and an answered order is paid from the balance the sheet chose.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>

#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/purchase/PayView.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Faults/FaultRoads.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/Button.h"
#include "support/StoppableClock.h"

namespace faults {
namespace {

using namespace std::chrono_literals;
using sandbox::NextAnswer;

constexpr auto kDoubleTapGap = 120ms;
constexpr const char* kPayPath = "claim/wapCashierDesk.htm";
constexpr const char* kCardCashierPath = "pay/recharge.htm";

enum class OrderAnswer { answered, actedThen500, actedThenDropped };

struct DoubleTapCase {
    const char* road;  // an order page's road of the table
    OrderAnswer answer;
};

std::vector<DoubleTapCase> doubleTapTable() {
    std::vector<DoubleTapCase> cases;
    for (const char* road : {"WealthOrder", "OrderCreate"}) {
        for (OrderAnswer answer :
             {OrderAnswer::answered, OrderAnswer::actedThen500, OrderAnswer::actedThenDropped})
            cases.push_back({road, answer});
    }
    return cases;
}

std::string nameOf(OrderAnswer answer) {
    switch (answer) {
        case OrderAnswer::answered:
            return "Answered";
        case OrderAnswer::actedThen500:
            return "ActedThenHttp500";
        case OrderAnswer::actedThenDropped:
            return "ActedThenDropped";
    }
    return "Unknown";
}

const Road& roadNamed(const std::string& name) {
    for (const Road& road : roadTable()) {
        if (road.name == name) return road;
    }
    throw std::logic_error("no road " + name);
}

class DoubleTapOnPayTest : public ::testing::TestWithParam<DoubleTapCase> {};

TEST_P(DoubleTapOnPayTest, MakesOneOrderAndNeverChoosesTheCard) {
    const Road& road = roadNamed(GetParam().road);
    const bool answered = GetParam().answer == OrderAnswer::answered;
    Harness harness;
    auto& app = harness.app();
    // The clock the harness installed stays alive while other threads may still be reading it.
    const auto harnessClock = platform::Clock::currentShared();
    const auto clock = std::make_shared<testsupport::StoppableClock>(*harnessClock);
    platform::Clock::install(clock);
    harness.openRoad(road);
    if (HasFatalFailure()) return;
    const size_t ordersBefore = harness.server().requests(road.path).size();
    if (GetParam().answer == OrderAnswer::actedThen500) {
        harness.server().setNextAnswer(road.path, NextAnswer::actedThenStatus(500));
    } else if (GetParam().answer == OrderAnswer::actedThenDropped) {
        harness.server().setNextAnswer(road.path, NextAnswer::actedThenDropped());
    } else {
        harness.holdAnswers(road.path);
    }

    const auto pay = orderPayButton(harness);
    ASSERT_NE(pay, nullptr);
    const platform::Point where =
        pay->convertPointToView({pay->bounds().midX(), pay->bounds().midY()}, nullptr);
    ASSERT_TRUE(app.tap(*pay));
    // The order's answer comes (the sheet starts to slide up at once), or its loss does; the
    // finger comes down again 0.12 s later on the screen as it is then. The answer is kept until
    // the clock stands, so that those 0.12 s are the screen's time and not the machine's.
    if (answered) {
        ASSERT_TRUE(harness.pumpUntil([&] { return harness.heldAnswers() == 1; }));
        clock->stop();
        harness.releaseAnswers();
        platform::RunLoop::main().runUntilIdle();
        ASSERT_TRUE(orderSheetUp(harness)) << "the order's answer did not slide the sheet up";
    } else {
        ASSERT_TRUE(harness.settle());
        clock->stop();
    }
    platform::RunLoop::main().runFor(kDoubleTapGap);
    app.window().tap(where);
    clock->start();
    EXPECT_TRUE(harness.settle()) << "requests still in flight after the second tap";
    app.runUntilIdle();

    if (answered) {
        const auto sheet = app.findFirst<PayView>();
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->balanceBtn()->isSelected());
        EXPECT_FALSE(sheet->cardBtn()->isSelected()) << "the second tap chose the card";
        harness.tap("确认支付");
        harness.type("请输入密码", "123456");
        harness.tap("确认");
        ASSERT_TRUE(harness.pumpUntil([&] { return !app.visible<PaymentControllerViewController>(); }));
        EXPECT_TRUE(harness.settle());
        const auto paid = harness.server().requests(kPayPath);
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0].param("bankcardValue"), "0.00");
    }
    EXPECT_EQ(harness.server().requests(road.path).size() - ordersBefore, 1u)
        << road.path << " reached the server more than once";
    EXPECT_TRUE(harness.server().requests(kCardCashierPath).empty()) << "the card cashier was loaded";
    EXPECT_FALSE(app.visible<WAPRechargeViewController>()) << "the card cashier shows";
}

INSTANTIATE_TEST_SUITE_P(Table, DoubleTapOnPayTest, ::testing::ValuesIn(doubleTapTable()),
                         [](const ::testing::TestParamInfo<DoubleTapCase>& info) {
                             return std::string(info.param.road) + "_" + nameOf(info.param.answer);
                         });

}  // namespace
}  // namespace faults
