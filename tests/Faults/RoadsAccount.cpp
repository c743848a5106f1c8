// The roads of 我的: the tab, the older account table, the account centre, the asset overview,
// the P2P holdings and the records.
#include <gtest/gtest.h>

#include "Classes/account/AccountRoutes.h"
#include "Classes/account/AccountScenes.h"
#include "Classes/account/AccountViewController.h"
#include "Classes/account/MyAccountController.h"
#include "Classes/account/MyP2pRecordDetailController.h"
#include "Classes/account/tablTableViewController.h"
#include "Classes/common/StoryboardNames.h"
#include "Faults/FaultRoads.h"
#include "Platform/UIKit/Storyboard.h"

namespace faults {

namespace {

// Returns a closure rather than pushing at once, so a road can keep it as its act and build a
// fresh scene from the main storyboard each time it runs. Only the identifier's pointer is
// captured, not its text, so the text must outlive every road that holds the closure.
std::function<void(Harness&)> pushScene(const char* identifier) {
    return [identifier](Harness& h) {
        h.push(
            platform::Storyboard::named(kMainStoryboard)->instantiate<platform::ViewController>(identifier));
    };
}

}  // namespace

// Each road pairs one path with the screen name and the steps that make that screen call it:
// prepare gets the screen ready and act makes the call. allRoads in Roads.cpp later sets read,
// changesSession and carriesSession from its tables, matching on the name and, for some tables,
// also the path.
std::vector<Road> accountRoads() {
    std::vector<Road> roads;
    // The tab calls both paths, so each path gets its own road with the same name and the same
    // push.
    for (const char* path : {"user/baseInfo.htm", "user/account/view.htm"})
        roads.push_back(Road{.path = path, .name = "MyTab", .act = pushScene("PersonalViewController")});
    // 基金账户 asks whether the user has a fund account before it opens one.
    roads.push_back(Road{
        .path = "fp/account.htm",
        .name = "MyTabFundAccount",
        .prepare =
            [](Harness& h) {
                // Opening the tab and waiting for the account figure means the tab's own loads
                // have answered, so the later tap is the only thing that asks for fp/account.htm.
                pushScene("PersonalViewController")(h);
                ASSERT_TRUE(h.waitFor("156,419.28"));
            },
        .act =
            [](Harness& h) {
                // The item is tapped at a point rather than by its text: the centre of its bounds
                // is converted out of its own coordinates first. Success is judged by the
                // navigation stack growing past two controllers.
                const auto quarter = h.app().find("基金账户");
                ASSERT_NE(quarter, nullptr);
                const platform::Rect b = quarter->bounds();
                h.app().tapAt(quarter->convertPointToView({b.midX(), b.midY()}, nullptr));
            },
        .showsSuccess = [](Harness& h) { return h.app().navigationStack().size() > 2; },
    });
    // The older account table keeps the real name the account information gives.
    roads.push_back(Road{.path = "account/userInfo.htm",
                         .name = "AccountTable",
                         .act = pushScene(tablTableViewController::kIdentifier)});
    // Same path as AccountTable but a different screen. The name is what tells the two roads
    // apart, and kSilent and kWithoutSession match on the name and the path together.
    roads.push_back(Road{.path = "account/userInfo.htm",
                         .name = "AccountCentre",
                         .act = pushScene(AccountViewController::kIdentifier)});
    // A new user sets a nickname.
    roads.push_back(Road{
        .path = "account/setLoginName.htm",
        .name = "Nickname",
        .user = "13800000002",
        .prepare =
            [](Harness& h) {
                // The user given above is the one with no nickname yet. Settling before the tap
                // makes sure the centre's own loads are not still in flight. The assertion returns
                // only from this lambda, so the caller has to check for a fatal failure.
                pushScene(AccountViewController::kIdentifier)(h);
                ASSERT_TRUE(h.waitFor("设置昵称"));
                ASSERT_TRUE(h.settle());
                h.tap("设置昵称");
                const auto field = h.app().findTextField("请输入4-16位昵称");
                ASSERT_NE(field, nullptr);
                field->setText("new_whale");
            },
        .act = [](Harness& h) { h.tap("确定"); },
        .showsSuccess = [](Harness& h) { return h.app().shows("new_whale") && !h.app().shows("设置昵称"); },
    });
    // Logging out ends the session only on the server's word.
    roads.push_back(Road{
        .path = "enter/logout.htm",
        .name = "Logout",
        .prepare =
            [](Harness& h) {
                // The tap in prepare only raises the confirmation alert. The request goes out from
                // the alert's button in act, and act asserts that the button was there.
                pushScene(AccountViewController::kIdentifier)(h);
                ASSERT_TRUE(h.waitFor("安全退出"));
                ASSERT_TRUE(h.settle());
                h.tap("安全退出");
            },
        .act = [](Harness& h) { ASSERT_TRUE(h.app().tapAlertButton("确定")); },
        .showsSuccess = [](Harness& h) { return !h.app().presentedControllers().empty(); },
    });
    // Built directly rather than from a storyboard; pushing it is enough to start its load.
    roads.push_back(Road{.path = "user/assetInfo.htm", .name = "AssetOverview", .act = [](Harness& h) {
                             h.push(std::make_shared<MyAccountController>());
                         }});
    // One controller loads both paths, so each gets a road that pushes a fresh controller.
    for (const char* path : {"user/claimsAsset.htm", "user/claims/receivable.htm"})
        roads.push_back(Road{.path = path, .name = "P2pHoldings", .act = [](Harness& h) {
                                 h.push(makeMyP2pAmountController());
                             }});
    // The init-capture copies each tab's text pointer into its closure, so each road keeps its own
    // tab after the loop ends.
    for (const auto& [path, tab] : std::vector<std::pair<const char*, const char*>>{
             {"user/claims/finish.htm", "已收完"}, {"user/claims/record.htm", "订单记录"}}) {
        roads.push_back(Road{
            .path = path,
            .name = "P2pHoldingsTab",
            .prepare =
                [](Harness& h) {
                    // The holdings total shows only after the first loads have answered, so the
                    // tab tap is what sends the path.
                    h.push(makeMyP2pAmountController());
                    ASSERT_TRUE(h.waitFor("69,000.00"));
                },
            .act = [tab = tab](Harness& h) { h.tap(tab); },
        });
    }
    // The detail id is set before the push, so the controller's load asks for that record.
    roads.push_back(Road{.path = "user/receipt/detail.htm", .name = "P2pHoldingPlan", .act = [](Harness& h) {
                             auto plan = std::make_shared<MyP2pRecordDetailController>();
                             plan->setDetailId("5010");
                             h.push(plan);
                         }});
    roads.push_back(Road{
        .path = "asset/tradeLogs.htm", .name = "TradeRecords", .act = pushScene("TradRecordController")});
    roads.push_back(Road{
        .path = "inverstment/listReceive.htm", .name = "Repayments", .act = pushScene(kRedeemViewScene)});
    // Prepare waits for the repayment row to appear in the list. Act then taps the same row to
    // load its detail.
    roads.push_back(Road{
        .path = "inverstment/receiveInfo.htm",
        .name = "RepaymentDetail",
        .prepare =
            [](Harness& h) {
                pushScene(kRedeemViewScene)(h);
                ASSERT_TRUE(h.waitFor("JJ20261127210"));
            },
        .act = [](Harness& h) { h.tap("JJ20261127210"); },
    });
    roads.push_back(Road{.path = "inverstment/bidLogs.htm",
                         .name = "InvestmentRecords",
                         .act = pushScene(kRedeemRootRecordScene)});
    return roads;
}

}  // namespace faults
