// A quick double tap on something that opens a page: the first tap opens it; the second, which
// came 0.12 s after the first, while the page was being pushed, reaches the app only once the
// page has loaded (a busy client handles input late). It is judged at the moment it happened and
// dropped: it never lands on the page the first opened. Through the real HTTP client against the
// Sandbox, on the real clock.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Classes/fund/FoundationAccountController.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/funding/TiXianViewController.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/promo/HongBaoController.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Faults/FaultRoads.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/Button.h"

namespace faults {
namespace {

using namespace std::chrono_literals;
using platform::Duration;

constexpr auto kSecondTapAfter = 120ms;

Duration monotonicNow() {
    return platform::Clock::current().monotonicNow();
}

const Road& openingRoad(const std::string& name) {
    for (const Road& road : roadTable()) {
        if (road.name == name) return road;
    }
    throw std::logic_error("no road " + name);
}

std::shared_ptr<platform::View> shownView(Harness& h, const std::string& text) {
    return h.app().find(text);
}

struct PageOpeningCase {
    const char* name;
    const char* road;                       // a road of the table: its user, and its preparation
    std::function<void(Harness&)> prepare;  // more preparation, after the road's
    std::function<std::shared_ptr<platform::View>(Harness&)> target;
    std::function<bool(Harness&)> opened;  // the page the first tap opens shows
    std::function<void(Harness&)> check;   // once the second tap has been handled
};

std::vector<PageOpeningCase> openingTable() {
    return {
        // The claim order page's red-packet row opens the chooser, whose first row holds a
        // worse packet than the best one the page chose.
        {"RedPacketRow",
         "OrderCreate",
         {},
         [](Harness& h) {
             const auto title = shownView(h, "现金红包");
             return title ? title->superview() : nullptr;
         },
         [](Harness& h) { return h.app().visible<HongBaoController>() != nullptr; },
         [](Harness& h) {
             ASSERT_NE(h.app().visible<HongBaoController>(), nullptr) << "a packet was chosen";
             tapBarBack(h);
             ASSERT_TRUE(
                 h.pumpUntil([&] { return h.app().visible<PaymentControllerViewController>() != nullptr; }));
             const auto pay = orderPayButton(h);
             ASSERT_NE(pay, nullptr);
             EXPECT_EQ(pay->currentTitle(), "实付:995.00元") << "the best packet was swapped";
         }},
        // 确认转出 opens the result of the transfer out.
        {"WealthOutConfirm",
         "WealthOutGo",
         {},
         [](Harness& h) { return shownView(h, "确认转出"); },
         [](Harness& h) { return h.app().visible<JJBResultViewController>() != nullptr; },
         [](Harness& h) {
             EXPECT_NE(h.app().visible<JJBResultViewController>(), nullptr) << "the result was left";
             EXPECT_TRUE(h.app().shows("转出成功"));
             EXPECT_EQ(h.sentTo("jjb/product/redeem.htm"), 1u);
         }},
        // 确认充值 opens the payment service's cashier, with its 返回商户.
        {"RechargeConfirm", "RechargePage",
         [](Harness& h) {
             h.push(makeTiXianViewController());
             ASSERT_TRUE(h.waitFor("尾号1234储蓄卡"));
             ASSERT_TRUE(h.settle());
             h.type("请输入充值金额", "100");
         },
         [](Harness& h) { return shownView(h, TiXianViewController::kDoneTitle); },
         [](Harness& h) { return h.app().visible<WAPRechargeViewController>() != nullptr; },
         [](Harness& h) {
             EXPECT_NE(h.app().visible<WAPRechargeViewController>(), nullptr);
             EXPECT_FALSE(h.app().shows("已返回商户"));
             EXPECT_EQ(h.sentTo("pay/recharge.htm"), 1u);
         }},
        // 基金账户 on 我的 opens the fund account over the user's holdings.
        {"FundAccount",
         "MyTabFundAccount",
         {},
         [](Harness& h) { return shownView(h, "基金账户"); },
         [](Harness& h) { return h.app().visible<FoundationAccountController>() != nullptr; },
         [](Harness& h) {
             EXPECT_NE(h.app().visible<FoundationAccountController>(), nullptr)
                 << "a holding's order opened over the account";
         }},
    };
}

class DoubleTapOpensOnePageTest : public ::testing::TestWithParam<PageOpeningCase> {};

TEST_P(DoubleTapOpensOnePageTest, TheSecondTapNeverReachesThePageTheFirstOpened) {
    const PageOpeningCase& c = GetParam();
    Harness harness;
    auto& app = harness.app();
    harness.openRoad(openingRoad(c.road));
    if (HasFatalFailure()) return;
    if (c.prepare) {
        c.prepare(harness);
        if (HasFatalFailure()) return;
    }
    harness.platform().letMovesEnd(app.window());
    const auto target = c.target(harness);
    ASSERT_NE(target, nullptr);
    const platform::Point where =
        target->convertPointToView({target->bounds().midX(), target->bounds().midY()}, nullptr);

    const Duration first = monotonicNow();
    app.window().tap(where);
    ASSERT_TRUE(harness.pumpUntil([&] { return c.opened(harness); }));
    ASSERT_TRUE(harness.settle());
    // The finger came down again 0.12 s after the first tap; the app gets to it only now.
    const Duration second = first + kSecondTapAfter;
    if (monotonicNow() < second) platform::RunLoop::main().runFor(second - monotonicNow());
    EXPECT_EQ(app.window().touchDown(where, second), nullptr);
    app.window().touchUp(where);
    EXPECT_TRUE(harness.settle()) << "requests still in flight after the second tap";
    app.runUntilIdle();
    c.check(harness);
}

INSTANTIATE_TEST_SUITE_P(Table, DoubleTapOpensOnePageTest, ::testing::ValuesIn(openingTable()),
                         [](const ::testing::TestParamInfo<PageOpeningCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace faults
