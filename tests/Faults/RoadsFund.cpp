// The roads of the fund plans: the list, a period's detail and introduction, buying one, and the
// fund account with its records and a redemption.
#include <gtest/gtest.h>

#include "Classes/fund/BuySuccessController.h"
#include "Classes/fund/FoundationAccountController.h"
#include "Classes/fund/FoundationBuyViewController.h"
#include "Classes/fund/FoundationDetailController.h"
#include "Classes/fund/FundRoutes.h"
#include "Classes/fund/RansomController.h"
#include "Classes/purchase/BuyTradePwdView.h"
#include "Faults/FaultRoads.h"
#include "Platform/UIKit/TableView.h"

namespace faults {

namespace {

// A period in its first raise, on sale.
void openFundDetail(Harness& h) {
    // The product and period are set before the push, so the detail's load asks for exactly this
    // period.
    const auto detail = std::make_shared<FoundationDetailController>();
    detail->productId = "101";
    detail->periodNo = "006";
    h.push(detail);
}

// Waits for both the period's title and the amount field, then settles, so later taps start from a
// screen with no request in flight.
void openDetailShown(Harness& h) {
    openFundDetail(h);
    ASSERT_TRUE(h.pumpUntil(
        [&] { return h.app().shows("鲸鲸七日盈第006期") && h.app().findTextField("￥1,000起投"); }));
    ASSERT_TRUE(h.settle());
}

// An ASSERT inside openDetailShown returns only from that helper. Checking for a fatal failure
// here stops typing into a screen that never showed.
void typeFundAmount(Harness& h) {
    openDetailShown(h);
    if (::testing::Test::HasFatalFailure()) return;
    h.type("￥1,000起投", "1000");
}

// The factory is given the two amounts the page starts with. The controller is returned so callers
// can reach its pages and their tables.
std::shared_ptr<FoundationAccountController> openAccount(Harness& h) {
    auto account = std::dynamic_pointer_cast<FoundationAccountController>(
        makeFoundationAccountController("33,000.00", "35.14"));
    h.push(account);
    return account;
}

// Only the direct subviews of the tab's page view are searched. It returns the first table found,
// or nullptr if there is none.
std::shared_ptr<platform::TableView> tableOf(FoundationAccountController& account, size_t tab) {
    for (const auto& view : account.pageAt(tab)->view()->subviews())
        if (auto table = std::dynamic_pointer_cast<platform::TableView>(view)) return table;
    return nullptr;
}

// The holdings of the fund account, with the redeemable order's income log open.
void openRedeemableHolding(Harness& h) {
    // Waits until the holdings table has more than one section, then taps the first row of section
    // 1 to open that order's income log.
    const auto account = openAccount(h);
    const auto holdings = tableOf(*account, 0);
    ASSERT_NE(holdings, nullptr);
    ASSERT_TRUE(h.pumpUntil([&] { return holdings->numberOfSections() > 1; }));
    ASSERT_TRUE(h.settle());
    ASSERT_TRUE(h.app().tapCell(*holdings, {1, 0}));
}

}  // namespace

// Declared outside the anonymous namespace so other files can reach it. The buy page fills _cardNo
// once its card has loaded, and paying before that would start from a page still loading. The
// road's act then taps 确定 on the password view.
void openFundPurchaseToPassword(Harness& h) {
    typeFundAmount(h);
    if (::testing::Test::HasFatalFailure()) return;
    h.tap(FoundationDetailController::kInvestTitle);
    ASSERT_TRUE(h.pumpUntil([&] {
        const auto buy = h.app().visible<FoundationBuyViewController>();
        return buy && buy->_cardNo.has_value();
    }));
    ASSERT_TRUE(h.settle());
    h.tap(FoundationBuyViewController::kPayTitle);
    h.type(BuyTradePwdView::kPasswordPlaceholder, "123456");
}

std::vector<Road> fundRoads() {
    std::vector<Road> roads;
    roads.push_back(Road{.path = "fp/info/list.htm", .name = "FundList", .user = "", .act = [](Harness& h) {
                             h.push(makeFoundationViewController());
                         }});
    roads.push_back(Road{.path = "fp/info/detail.htm", .name = "FundDetail", .act = openFundDetail});
    roads.push_back(Road{.path = "fp/info/introduction.htm",
                         .name = "FundIntroduction",
                         .prepare = openDetailShown,
                         .act = [](Harness& h) { h.tap("产品详情"); }});
    // Prepare opens the detail and then the product details page, and settles. Only the 投资记录 tap
    // is left for act, so it alone asks for the buyers list.
    roads.push_back(Road{.path = "fp/order/list.htm",
                         .name = "FundBuyers",
                         .prepare =
                             [](Harness& h) {
                                 openDetailShown(h);
                                 if (::testing::Test::HasFatalFailure()) return;
                                 h.tap("产品详情");
                                 ASSERT_TRUE(h.settle());
                             },
                         .act = [](Harness& h) { h.tap("投资记录"); }});
    roads.push_back(Road{.path = "fp/bid/orderInfo.htm",
                         .name = "FundPurchasePage",
                         .prepare = typeFundAmount,
                         .act = [](Harness& h) { h.tap(FoundationDetailController::kInvestTitle); }});
    // checksOutcome puts this road into the after-the-server-acted test. Because findsItsResult is
    // set, that test expects showsSuccess to hold rather than the being-checked view.
    roads.push_back(Road{
        .path = "fp/bid/bidConfirm.htm",
        .name = "FundPurchase",
        .money = true,
        .checksOutcome = true,
        .findsItsResult = true,
        .prepare = openFundPurchaseToPassword,
        .act = [](Harness& h) { h.tap("确定"); },
        .showsSuccess = [](Harness& h) { return h.app().visible<BuySuccessController>() != nullptr; },
    });
    // Same steps as FundPurchase; this road follows the call made after the purchase, so success
    // is the 购买成功 text.
    roads.push_back(Road{
        .path = "pay/fp/return.htm",
        .name = "FundPurchaseResult",
        .prepare = openFundPurchaseToPassword,
        .act = [](Harness& h) { h.tap("确定"); },
        .showsSuccess = [](Harness& h) { return h.app().shows("购买成功"); },
    });
    roads.push_back(
        Road{.path = "fp/order/hold.htm", .name = "FundAccount", .act = [](Harness& h) { openAccount(h); }});
    // The init-capture gives each road's act its own tab text after the loop ends.
    for (const auto& [path, tab] : std::vector<std::pair<const char*, const char*>>{
             {"fp/order/record.htm", "申购纪录"}, {"fp/order/repurchase.htm", "赎回纪录"}}) {
        roads.push_back(Road{.path = path,
                             .name = "FundAccountTab",
                             .prepare =
                                 [](Harness& h) {
                                     // 募集中 shows once the holdings have loaded, so the tab tap
                                     // starts from a settled account page.
                                     openAccount(h);
                                     ASSERT_TRUE(h.waitFor("募集中"));
                                 },
                             .act = [tab = tab](Harness& h) { h.tap(tab); }});
    }
    // The whole path to the income log is the act, because the cell tap is what asks for the log.
    roads.push_back(Road{.path = "fp/interest/log.htm", .name = "FundHolding", .act = openRedeemableHolding});
    // A redemption is money and checksOutcome, so the after-acted test plays it. The income log
    // must show 申请赎回 before it is tapped and the password typed. Act only confirms.
    roads.push_back(Road{
        .path = "fp/repurchase.htm",
        .name = "FundRedemption",
        .failureText = "赎回请求提交失败",
        .money = true,
        .checksOutcome = true,
        .findsItsResult = true,
        .prepare =
            [](Harness& h) {
                openRedeemableHolding(h);
                if (::testing::Test::HasFatalFailure()) return;
                ASSERT_TRUE(h.waitFor("申请赎回"));
                ASSERT_TRUE(h.settle());
                h.tap("申请赎回");
                h.type(RansomController::kPasswordPlaceholder, "123456");
            },
        .act = [](Harness& h) { h.tap("确认赎回"); },
        .showsSuccess = [](Harness& h) { return h.app().shows("赎回请求提交成功"); },
    });
    return roads;
}

}  // namespace faults
