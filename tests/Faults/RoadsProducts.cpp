// The roads of the product tab, the claim list and a claim's pages.
#include <gtest/gtest.h>

#include "Classes/claim/ClaimRoutes.h"
#include "Classes/claim/InvestorViewController.h"
#include "Classes/claim/ProductDetailController.h"
#include "Classes/claim/ViewBackGroundController.h"
#include "Classes/claim/ViewRiskController.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/products/MasterViewController.h"
#include "Classes/products/ProductListController.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Faults/FaultRoads.h"
#include "Platform/UIKit/Storyboard.h"
#include "tests/Classes/claim/DetailTestSupport.h"

namespace faults {

namespace {

// Each of the three claim info pages built by claimInfoPage gets this value as its claimSn before
// it is pushed, so they all ask about the same claim.
constexpr const char* kClaimSn = "JJ20261201003";  // id 1003: 100 yuan minimum, steps of 100

// Builds a screen from the main storyboard by its identifier, typed as Screen. The product tab,
// the claim list and the claim info pages are all opened this way.
template <class Screen>
std::shared_ptr<Screen> productScene(const char* identifier) {
    return platform::Storyboard::named(kMainStoryboard)->instantiate<Screen>(identifier);
}

// Pushes the detail page and returns at once, without waiting for any load. The ClaimDetail roads
// use this directly, so the page's first calls are the ones under the fault.
void openClaimDetail(Harness& h, const std::string& id) {
    h.push(makeProductDetailController(ProductDetailRoute{.Fid = id, .fromPageVCName = "oldClaimVC"}));
}

// The claim's page once its claim has come.
void openDetailShown(Harness& h, const std::string& id) {
    // If the pump gives up, ASSERT_TRUE returns only from this helper with a fatal failure, so a
    // caller that goes on must check HasFatalFailure first.
    openClaimDetail(h, id);
    ASSERT_TRUE(h.pumpUntil([&] {
        // The amount field's placeholder stays empty until the claim's answer fills the page, so a
        // non-empty placeholder is the sign that the claim has loaded.
        const auto field = detailtest::amountField(h.app());
        return field && !field->placeholder().empty();
    }));
}

void typeClaimAmount(Harness& h, const std::string& amount) {
    const auto field = detailtest::amountField(h.app());
    ASSERT_NE(field, nullptr);
    // Clearing first makes the typed amount replace earlier text instead of being appended to it.
    field->setText("");
    h.app().type(*field, amount);
    // The ClaimIncome road's act is this helper alone, so typing and then leaving the field must
    // be what sends the income request. runUntilIdle lets that end-of-editing work run before the
    // harness looks.
    field->resignFirstResponder();
    h.app().runUntilIdle();
}

void tapBuy(Harness& h) {
    const auto detail = h.app().visible<ProductDetailController>();
    ASSERT_NE(detail, nullptr);
    // Scrolls row 0 of the kBuy section to the bottom without animation, so the buy button's cell
    // is laid out and can be found before it is tapped.
    detail->tableView()->scrollToRowAtIndexPath(platform::IndexPath{ProductDetailController::kBuy, 0},
                                                platform::TableViewScrollPosition::Bottom, false);
    h.app().runUntilIdle();
    const auto button = detailtest::buyButton(h.app());
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(h.app().tap(*button));
}

template <class Page>
Road claimInfoPage(const char* path, const char* name, const char* identifier) {
    // An empty user makes the test skip its check of whether the call carries the session's token.
    return Road{.path = path, .name = name, .user = "", .act = [identifier](Harness& h) {
                    auto page = productScene<Page>(identifier);
                    page->claimSn = kClaimSn;
                    h.push(page);
                }};
}

}  // namespace

std::vector<Road> productRoads() {
    std::vector<Road> roads;
    // The product tab counts the products and shows the hot list.
    for (const char* path : {"claims/product/count.htm", "product/hotRecommend.htm"}) {
        // Both paths open the same screen but make two table rows, each with the fault put on its
        // own path.
        roads.push_back(Road{.path = path, .name = "ProductTab", .user = "", .act = [](Harness& h) {
                                 h.push(productScene<MasterViewController>("MasterViewController"));
                             }});
    }
    roads.push_back(Road{
        .path = "claims/info/investment.htm",
        .name = "ClaimList",
        .user = "",
        .act = [](Harness& h) { h.push(productScene<ProductListController>("ProductListController")); },
    });
    // The claim's page asks for the claim and the user's account at once.
    for (const char* path : {"claim/detail.htm", "account/userInfo.htm"}) {
        // The user field is left unset here, unlike the product tab's roads, which set it empty;
        // so, once a token is stored, the test compares the request's token with the session.
        roads.push_back(
            Road{.path = path, .name = "ClaimDetail", .act = [](Harness& h) { openClaimDetail(h, "1003"); }});
    }
    // The claim page is loaded in prepare, so only the income call that the typing makes meets the
    // fault.
    roads.push_back(Road{
        .path = "claim/getReceivableIncludeAct.htm",
        .name = "ClaimIncome",
        .prepare = [](Harness& h) { openDetailShown(h, "1003"); },
        .act = [](Harness& h) { typeClaimAmount(h, "1000"); },
    });
    // A claim that needs an invitation code (1000 minimum, steps of 500).
    roads.push_back(Road{
        .path = "claim/checkInvitationCode.htm",
        .name = "ClaimInvitation",
        .prepare =
            [](Harness& h) {
                // An ASSERT failure inside openDetailShown returns only from that helper, so this
                // check stops the rest of prepare.
                openDetailShown(h, "1004");
                if (::testing::Test::HasFatalFailure()) return;
                // 1500 is the 1000 minimum plus one step of 500, so the amount is one the claim
                // takes.
                typeClaimAmount(h, "1500");
                // Lets the income request started by the typing finish, and removes any progress
                // HUD it left, before the buy tap.
                ASSERT_TRUE(h.settle());
                platform::ProgressHUD::dismiss();
                tapBuy(h);
                // Waits for the prompt text to appear, then types the code into the field it
                // labels. Only the confirm tap in act is left to send the check.
                ASSERT_TRUE(h.waitFor("请输入产品的抢购邀请码"));
                h.type("请输入产品的抢购邀请码", "JJ2026");
            },
        .act = [](Harness& h) { h.tap("确认"); },
        // The purchase went on to its order page (a login that the code's answer asked for is no
        // success).
        .showsSuccess =
            [](Harness& h) { return h.app().visible<PaymentControllerViewController>() != nullptr; },
    });
    // Each info path is paired with the page whose load makes that call.
    roads.push_back(claimInfoPage<ViewBackGroundController>("claim/viewClaimBackground.htm",
                                                            "ClaimBackground", "ViewBackGroundController"));
    roads.push_back(
        claimInfoPage<ViewRiskController>("claim/viewRisk.htm", "ClaimRisk", "ViewRiskController"));
    roads.push_back(claimInfoPage<InvestorViewController>("claim/bidLogs.htm", "ClaimInvestors",
                                                          "InvestorViewController"));
    return roads;
}

}  // namespace faults
