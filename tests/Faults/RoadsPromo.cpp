// The roads of the home pages and the promotions: red packets, coupons, e-coupons, the red
// packet activity, the invitations, the activity centre and feedback.
#include <gtest/gtest.h>

#include "Classes/common/StoryboardNames.h"
#include "Classes/home/HomeRoutes.h"
#include "Classes/home/RecommViewController.h"
#include "Classes/promo/FeedBackController.h"
#include "Classes/promo/PromoRoutes.h"
#include "Faults/FaultRoads.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TextView.h"

namespace faults {

std::vector<Road> promoRoads() {
    std::vector<Road> roads;
    // Both home loads open the same list. failureText lets the test accept this road's own text as
    // the exact message in place of the standard one.
    for (const char* path : {"appFloor/list.htm", "cmsbanner/getSiteBanners.htm"})
        roads.push_back(
            Road{.path = path, .name = "Home", .failureText = "数据加载失败", .act = [](Harness& h) {
                     h.push(makeHomeListController());
                 }});
    // Built directly rather than from the storyboard; its empty user skips the test's token check.
    roads.push_back(
        Road{.path = "claim/index.htm", .name = "FeaturedProduct", .user = "", .act = [](Harness& h) {
                 h.push(std::make_shared<RecommViewController>());
             }});
    roads.push_back(Road{.path = "pay/coupon/cashred.htm", .name = "RedPackets", .act = [](Harness& h) {
                             h.push(makeHongBaoController());
                         }});
    roads.push_back(
        Road{.path = "pay/coupon/usableCashredNew.htm", .name = "RedPacketChooser", .act = [](Harness& h) {
                 // The chooser is given a claim number and an amount, and a callback that ignores
                 // the pick; only its list load is driven here.
                 h.push(makeRedPacketChooser("JJ20261201003", "1000",
                                             [](const std::optional<std::string>&, const std::string&) {}));
             }});
    roads.push_back(Road{.path = "pay/pagecoupon/list.htm", .name = "Coupons", .act = [](Harness& h) {
                             // Instantiated as a plain ViewController by identifier, since the
                             // road needs only the page's own load.
                             h.push(platform::Storyboard::named(kMainStoryboard)
                                        ->instantiate<platform::ViewController>("AwardViewController"));
                         }});
    roads.push_back(Road{.path = "pay/pagecoupon/listByStatusAndType.htm",
                         .name = "CouponChooser",
                         .act = [](Harness& h) { h.push(makeCouponChooser([](const PayCoupon&) {})); }});
    roads.push_back(Road{.path = "prom/ecoupon/list.htm", .name = "ECoupons", .act = [](Harness& h) {
                             h.push(makeEleTicketViewController());
                         }});
    roads.push_back(Road{.path = "prom/queryRedpacRecord.htm",
                         .name = "RedPacketActivity",
                         .act = [](Harness& h) { h.push(makeHongBaoActivityViewController()); }});
    // Both invitation loads come from opening the same page, so one act serves both rows.
    for (const char* path : {"invited/userInfo.htm", "prom/getLotteryCount.htm"})
        roads.push_back(
            Road{.path = path, .name = "Invitations", .act = [](Harness& h) { h.push(makeMyInviteTVC()); }});
    roads.push_back(Road{.path = "prom/recommend_url.htm", .name = "Discover", .act = [](Harness& h) {
                             h.push(makeDiscoverTableViewController());
                         }});
    roads.push_back(Road{
        .path = "utils/feedback.htm",
        .name = "Feedback",
        .prepare =
            [](Harness& h) {
                const auto page = std::make_shared<FeedBackController>();
                h.push(page);
                // The page's text view is found through the app's view tree after the push, so the
                // test fails here if the page has none.
                const auto text = h.app().findFirst<platform::TextView>();
                ASSERT_NE(text, nullptr);
                text->setText("页面很好用");
                // Tells the page about the text itself, so whatever the page keeps from typed text
                // is set before the submit tap in act.
                page->textViewDidChange(*text);
            },
        .act = [](Harness& h) { h.tap("提交"); },
    });
    return roads;
}

}  // namespace faults
