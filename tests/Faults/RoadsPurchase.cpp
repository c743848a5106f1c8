// The roads of buying a claim: the order page with its pay sheet, and the older one-step page.
#include <gtest/gtest.h>

#include "Classes/net/APISDK.h"
#include "Classes/purchase/BuyReturnController.h"
#include "Classes/purchase/BuyViewController.h"
#include "Classes/purchase/PayView.h"
#include "Classes/purchase/PayWaitController.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/purchase/PurchaseRoutes.h"
#include "Classes/ui/SharePanel.h"
#include "Faults/FaultRoads.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Storyboard.h"
#include "support/PaySheetReading.h"

namespace faults {

namespace {

std::optional<ClaimDetail> claim(Harness& h, const std::string& id) {
    std::optional<Reply> detail;
    APISDK::getProductByPid(id, [&detail](const Reply& result) { detail = result; });
    if (!h.pumpUntil([&] { return detail.has_value(); }) || !detail->record<ClaimDetail>())
        return std::nullopt;
    return *detail->record<ClaimDetail>();
}

void openOrderPage(Harness& h) {
    faults::openOrderPage(h, "1003", "1000");
}

void openOrderPageReady(Harness& h) {
    openOrderPage(h);
    if (::testing::Test::HasFatalFailure()) return;
    waitUntilOrderReady(h);
}

// The older one-step page for 1000 of the claim, once its balance has come.
void openBuyPage(Harness& h) {
    const auto detail = claim(h, "1003");
    ASSERT_TRUE(detail);
    auto page =
        platform::Storyboard::named("Main")->instantiate<BuyViewController>(BuyViewController::kIdentifier);
    page->claimInfo = *detail;
    page->amount = "1000";
    h.push(page);
}

}  // namespace

void openOrderPage(Harness& h, const std::string& claimId, const std::string& amount) {
    const auto detail = claim(h, claimId);
    ASSERT_TRUE(detail);
    h.push(makePaymentControllerViewController(detail, std::nullopt, amount, ""));
}

std::shared_ptr<platform::Button> orderPayButton(Harness& h) {
    return std::dynamic_pointer_cast<platform::Button>(
        h.app().findByTag(PaymentControllerViewController::kPayBtnTag));
}

void waitUntilOrderReady(Harness& h) {
    ASSERT_NE(h.app().visible<PaymentControllerViewController>(), nullptr);
    ASSERT_TRUE(h.pumpUntil([&] {
        const auto button = orderPayButton(h);
        return button && button->currentTitle().rfind("实付:", 0) == 0 &&
               !testsupport::payLimitsShown(h.app()).empty();
    }));
    ASSERT_TRUE(h.settle());
}

bool orderSheetUp(Harness& h) {
    const auto button = orderPayButton(h);
    return h.app().visible<PaymentControllerViewController>() && testsupport::paySheetUp(h.app()) && button &&
           !button->isEnabled();
}

void makeOrderAndTypePassword(Harness& h) {
    ASSERT_TRUE(h.app().tap(*orderPayButton(h)));
    ASSERT_TRUE(h.pumpUntil([&] { return orderSheetUp(h); }));
    ASSERT_TRUE(h.settle());
    h.tap("确认支付");
    h.type("请输入密码", "123456");
}

std::vector<Road> purchaseRoads() {
    std::vector<Road> roads;
    // The order page's loads: the balance, the best red packet, the card and its limits.
    for (const char* path : {"claim/payDetail.htm", "pay/coupon/usableMaxCashredNew.htm",
                             "bank/getBankMessage.htm", "claim/getReceivableIncludeAct.htm"}) {
        roads.push_back(Road{.path = path, .name = "OrderPage", .act = [](Harness& h) { openOrderPage(h); }});
    }
    // A newcomer claim's order page asks for the newcomer's coupon once the balance is in.
    roads.push_back(Road{.path = "pay/coupon/forNewer.htm",
                         .name = "NewcomerOrderPage",
                         .read = true,
                         .user = "13800000002",
                         .act = [](Harness& h) { openOrderPage(h, "1001", "2000"); }});
    roads.push_back(Road{
        .path = "claim/bidCommit.htm",
        .name = "OrderCreate",
        .money = true,
        .checksOutcome = true,
        .prepare = openOrderPageReady,
        .act = [](Harness& h) { h.tap(*orderPayButton(h)); },
        .showsSuccess = orderSheetUp,
    });
    roads.push_back(Road{
        .path = "claim/wapCashierDesk.htm",
        .name = "OrderPay",
        .money = true,
        .checksOutcome = true,
        .findsItsResult = true,
        .prepare =
            [](Harness& h) {
                openOrderPageReady(h);
                if (::testing::Test::HasFatalFailure()) return;
                makeOrderAndTypePassword(h);
            },
        .act = [](Harness& h) { h.tap("确认"); },
        .showsSuccess = [](Harness& h) { return h.app().visible<BuyReturnController>() != nullptr; },
    });
    // The paid order's result page invites the user to share a red packet: the share texts are
    // asked for when the user picks where to share (a refusal is only written to the log).
    roads.push_back(Road{
        .path = "prom/redpacket.htm",
        .name = "BuyResultShare",
        .quiet = {Fault::refused},
        .prepare =
            [](Harness& h) {
                openOrderPageReady(h);
                if (::testing::Test::HasFatalFailure()) return;
                makeOrderAndTypePassword(h);
                if (::testing::Test::HasFatalFailure()) return;
                h.tap("确认");
                ASSERT_TRUE(h.waitFor("立即发红包"));
                ASSERT_TRUE(h.settle());
                h.tap("立即发红包");
                ASSERT_TRUE(h.pumpUntil([&] { return h.app().findFirst<SharePanel>() != nullptr; }));
                ASSERT_TRUE(h.settle());
            },
        .act = [](Harness& h) { h.tap(*h.app().findFirst<SharePanel>()->itemViews().at(0)); },
    });
    // An interest ticket taken from the coupon chooser: the page asks for its extra income, a
    // garnish that stays blank when it does not come.
    roads.push_back(Road{
        .path = "claims/bid/getIncInterset.htm",
        .name = "OrderInterestTicket",
        .read = true,
        .quiet = silentLoad(),
        .prepare =
            [](Harness& h) {
                const auto detail = claim(h, "1004");  // needs the invitation code JJ2026
                ASSERT_TRUE(detail);
                h.push(makePaymentControllerViewController(detail, std::nullopt, "1000", "JJ2026"));
                waitUntilOrderReady(h);
                if (::testing::Test::HasFatalFailure()) return;
                const auto box = h.app().findByTag(PaymentControllerViewController::kAwardBtnTag);
                ASSERT_NE(box, nullptr);
                const platform::Rect b = box->bounds();
                h.app().tapAt(box->convertPointToView({b.midX(), b.midY()}, nullptr));
                ASSERT_TRUE(h.waitFor("JXQ7002"));
                ASSERT_TRUE(h.settle());
            },
        .act = [](Harness& h) { h.tap("JXQ7002"); },
    });
    // Cancelling the order from the pay sheet: the sheet goes down at once; nothing reads the
    // answer or says anything of it.
    roads.push_back(Road{
        .path = "claim/wapCancelOrder.htm",
        .name = "OrderCancel",
        .quiet = silentLoad(),
        .money = true,
        .prepare =
            [](Harness& h) {
                openOrderPageReady(h);
                if (::testing::Test::HasFatalFailure()) return;
                ASSERT_TRUE(h.app().tap(*orderPayButton(h)));
                ASSERT_TRUE(h.pumpUntil([&] { return orderSheetUp(h); }));
                ASSERT_TRUE(h.settle());
                h.tap("X");
            },
        .act = [](Harness& h) { h.tap("确定"); },
    });
    // The pay-wait page asks how long the order may still be paid; a missing time shows nothing.
    roads.push_back(Road{.path = "claim/orderRemainPayTime.htm",
                         .name = "PayWait",
                         .read = true,
                         .quiet = silentLoad(),
                         .act = [](Harness& h) {
                             auto wait = std::make_shared<PayWaitController>();
                             wait->orderId = "1";
                             wait->moneyString = "500.00";
                             h.push(wait);
                         }});
    // The older one-step page (its loads are played on the pages above).
    const auto toBuyPassword = [](Harness& h) {
        openBuyPage(h);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(h.waitFor("1000元"));
        ASSERT_TRUE(h.settle());
        h.tap("确认投资");
        const auto field = h.app().findTextField("请输入交易密码");
        ASSERT_NE(field, nullptr);
        field->setText("123456");
    };
    // Two wrong trade passwords: the pop-up asks for an SMS code, which the user asks for. Any
    // answer starts the wait, a refusal without a message.
    roads.push_back(Road{
        .path = "mobileCode/ios/tradeVerify.htm",
        .name = "BuyPayCode",
        .quiet = {Fault::refused},
        .prepare =
            [toBuyPassword](Harness& h) {
                toBuyPassword(h);
                if (::testing::Test::HasFatalFailure()) return;
                for (const char* wrong : {"111111", "222222"}) {
                    const auto field = h.app().findTextField("请输入交易密码");
                    ASSERT_NE(field, nullptr);
                    field->setText(wrong);
                    h.tap("确定");
                    ASSERT_TRUE(h.settle());
                }
                ASSERT_TRUE(h.app().findTextField("请输入短信验证码"));
                platform::ProgressHUD::dismiss();
            },
        .act = [](Harness& h) { h.tap("获取验证码"); },
    });
    // The paid bid: its result page asks for the order's outcome.
    roads.push_back(Road{
        .path = "pay/return.htm",
        .name = "BuyResult",
        .prepare = toBuyPassword,
        .act = [](Harness& h) { h.tap("确定"); },
        .showsSuccess = [](Harness& h) { return h.app().shows("投标成功"); },
    });
    roads.push_back(Road{
        .path = "claim/payCommit.htm",
        .name = "BuyPay",
        .money = true,
        .checksOutcome = true,
        .prepare = toBuyPassword,
        .act = [](Harness& h) { h.tap("确定"); },
        .showsSuccess = [](Harness& h) { return h.app().visible<BuyReturnController>() != nullptr; },
    });
    return roads;
}

}  // namespace faults
