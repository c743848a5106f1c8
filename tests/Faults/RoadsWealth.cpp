// The roads of 鲸鲸宝: the gate, transferring in through the order page, transferring out, the
// results, the records and the assets.
#include <gtest/gtest.h>

#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/purchase/PurchaseRoutes.h"
#include "Classes/wealth/JJBInViewController.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Classes/wealth/WealthRoutes.h"
#include "Faults/FaultRoads.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/UIKit/Label.h"

namespace faults {

namespace {

// Opens the 鲸鲸宝 detail page and waits for its product text, then lets the screen settle; a failed
// ASSERT only leaves this helper, so each caller checks HasFatalFailure before going on.
void openJjbDetail(Harness& h) {
    h.push(makeJJBDetailViewController());
    ASSERT_TRUE(h.waitFor("随存随取的活期理财，100 元起购，按日计息，收益每日到账。"));
    ASSERT_TRUE(h.settle());
}

// Moves from the detail page to the transfer-in page; that page counts as ready only once the
// JJBInViewController is visible and the rate text is shown.
void openTransferIn(Harness& h) {
    openJjbDetail(h);
    // Stops here if the detail page never came up, so no tap goes to the wrong screen.
    if (::testing::Test::HasFatalFailure()) return;
    h.tap("转入");
    ASSERT_TRUE(
        h.pumpUntil([&] { return h.app().visible<JJBInViewController>() && h.app().shows("4.85％"); }));
    ASSERT_TRUE(h.settle());
}

// Types 1000 into the field found by its placeholder text.
void typeTransferIn(Harness& h) {
    h.type("建议转入100元以上", "1000");
}

// Opens transfer-out, waits for the amount line built from the sandbox balance, then types 500 and
// the trade password; the confirm button is left untapped for the road's act.
void openTransferOut(Harness& h) {
    openJjbDetail(h);
    if (::testing::Test::HasFatalFailure()) return;
    h.tap("转出");
    ASSERT_TRUE(h.waitFor("可转出金额：5,038.78元（总额5,038.78元）"));
    ASSERT_TRUE(h.settle());
    h.type("请输入转出金额", "500");
    h.type("请输入交易密码", "123456");
}

// Pushes the order page for 1000 with a balance of 52380.50, above the ordered amount; the parse
// result is dereferenced directly.
void openJjbOrderPage(Harness& h) {
    h.push(makeJJBPaymentControllerViewController("1000", *platform::Decimal::parse("52380.50")));
    waitUntilOrderReady(h);
}

}  // namespace

// Each Road ties one server path to the steps that reach it (prepare), the tap or push that sends
// it (act) and, where given, a check that the flow went on.
std::vector<Road> wealthRoads() {
    std::vector<Road> roads;
    roads.push_back(
        Road{.path = "jjb/canTrade.htm",
             .name = "WealthGate",
             .prepare = openJjbDetail,
             .act = [](Harness& h) { h.tap("转入"); },
             .showsSuccess = [](Harness& h) { return h.app().visible<JJBInViewController>() != nullptr; }});
    // No showsSuccess: tapping 转入 is enough to send this path.
    roads.push_back(
        Road{.path = "jjb/into.htm", .name = "WealthIn", .prepare = openJjbDetail, .act = [](Harness& h) {
                 h.tap("转入");
             }});
    roads.push_back(Road{.path = "jjb/calcInterest.htm",
                         .name = "WealthInPreview",
                         .prepare = openTransferIn,
                         .act = typeTransferIn});
    // The amount is typed and the screen settled in prepare, so the preview request for that
    // amount has already been made before the act taps 立即转入.
    roads.push_back(Road{
        .path = "jjb/pay.htm",
        .name = "WealthInGo",
        .prepare =
            [](Harness& h) {
                openTransferIn(h);
                if (::testing::Test::HasFatalFailure()) return;
                typeTransferIn(h);
                ASSERT_TRUE(h.settle());
            },
        .act = [](Harness& h) { h.tap("立即转入"); },
        .showsSuccess =
            [](Harness& h) { return h.app().visible<PaymentControllerViewController>() != nullptr; },
    });
    // Marked as moving money and having its outcome checked; the act taps the button that
    // orderPayButton returns, dereferenced without a check.
    roads.push_back(Road{
        .path = "jjb/orderConfirm.htm",
        .name = "WealthOrder",
        .money = true,
        .checksOutcome = true,
        .prepare = openJjbOrderPage,
        .act = [](Harness& h) { h.tap(*orderPayButton(h)); },
        .showsSuccess = orderSheetUp,
    });
    // The paid transfer in: its result page asks for the order's outcome.
    roads.push_back(Road{
        .path = "jjb/payReturn.htm",
        .name = "WealthInResult",
        .prepare =
            [](Harness& h) {
                // The order must be made and the password typed before 确认 can send the result
                // request.
                openJjbOrderPage(h);
                if (::testing::Test::HasFatalFailure()) return;
                makeOrderAndTypePassword(h);
            },
        .act = [](Harness& h) { h.tap("确认"); },
        .showsSuccess = [](Harness& h) { return h.app().shows("转入成功"); },
    });
    // Only opening the transfer-out page sends this path.
    roads.push_back(Road{.path = "jjb/product/redirectToredeem.htm",
                         .name = "WealthOut",
                         .prepare = openJjbDetail,
                         .act = [](Harness& h) { h.tap("转出"); }});
    // The transfer-out confirm moves money; success is the result controller becoming visible.
    roads.push_back(Road{
        .path = "jjb/product/redeem.htm",
        .name = "WealthOutGo",
        .money = true,
        .checksOutcome = true,
        .findsItsResult = true,
        .prepare = openTransferOut,
        .act = [](Harness& h) { h.tap("确认转出"); },
        .showsSuccess = [](Harness& h) { return h.app().visible<JJBResultViewController>() != nullptr; },
    });
    // The transfer out went through; its result page asks for the record.
    roads.push_back(Road{
        .path = "jjb/outRecord.htm",
        .name = "WealthOutResult",
        .prepare = openTransferOut,
        .act = [](Harness& h) { h.tap("确认转出"); },
        .showsSuccess = [](Harness& h) { return h.app().shows("转出成功"); },
    });
    // No prepare: the act pushes the records page itself.
    roads.push_back(Road{.path = "jjb/queryRecord.htm", .name = "WealthRecords", .act = [](Harness& h) {
                             h.push(makeMyJjbRecordController());
                         }});
    // Likewise, the assets page is pushed with no earlier steps.
    roads.push_back(Road{.path = "user/jjbAsset.htm", .name = "WealthAssets", .act = [](Harness& h) {
                             h.push(makeMyJjbController());
                         }});
    return roads;
}

}  // namespace faults
