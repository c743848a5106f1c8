// The unlock on return takes only itself away: whatever screen it covered shows as the user
// left it, with no tab chosen for them, no overlay or alert again, no page loaded anew and no
// place lost, while navigation (a push and a pop) still runs each screen's appearance as
// before. Through the app delegate, on a fake server.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "Classes/account/MyP2pRecordDetailController.h"
#include "Classes/account/PersonalViewController.h"
#include "Classes/claim/ProductDetailController.h"
#include "Classes/common/MainScreenRoutes.h"
#include "Classes/funding/BindCardController.h"
#include "Classes/home/HomeListController.h"
#include "Classes/home/HomeViewController.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/promo/GiftOverlay.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Classes/wealth/MyJjbController.h"
#include "LockedAppTestSupport.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TableView.h"
#include "tests/Classes/account/MyP2pTestSupport.h"
#include "tests/Classes/claim/DetailTestSupport.h"
#include "tests/Classes/lock/GestureTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;
using platform::testing::ScreenDriver;

// A namespace of its own: the test files are compiled together.
namespace unlockleaves {

constexpr const char* kPattern = "2589";

FakeHttpClient::Answer good(const Value& msg) {
    return shelltest::envelope(Value{{"success", 1}, {"msg", msg}});
}

// The running app on its fake server, a user of the lock past the launch unlock, and what a row
// opened and keeps for its checks.
struct App {
    App(shelltest::AppScope& scope, ScreenDriver& driver) : scope(scope), driver(driver) {}

    shelltest::AppScope& scope;
    ScreenDriver& driver;
    std::shared_ptr<platform::ViewController> screen;
    std::shared_ptr<platform::View> view;  // a view of the screen a row watches
    double offset = 0;                     // where the user scrolled it to

    FakeHttpClient& http() { return scope.platform.http(); }
    size_t sent(const char* path) { return http().requestsTo(path).size(); }
    // Pushes `page` on the stack the user looks at, as its opener does.
    void push(std::shared_ptr<platform::ViewController> page) {
        screen = page;
        driver.visibleViewController()->navigationController()->pushViewController(std::move(page), true);
        driver.advance(1s);
    }
};

struct Row {
    const char* name;
    // Brings a screen into the state the user leaves it in; asserts what its first appearance
    // shows.
    std::function<void(App&)> open;
    // What the user left shows as it was (after the unlock), as EXPECTs.
    std::function<void(App&)> kept;
    // The screen's appearance ran again as it does on navigation (after a push and a pop); none
    // for a screen that navigation inside the app does not show again.
    std::function<void(App&)> renewed;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

std::shared_ptr<MainTabBarController> frontShell(App& app) {
    return std::dynamic_pointer_cast<MainTabBarController>(app.scope.top());
}

// --- The rows -------------------------------------------------------------------------------

// 鲸鲸宝's transfer-in result: 进入我的帐户 opens a shell flagged for 我的; the user then taps
// 首页.
void openFlaggedShellOnHome(App& app) {
    app.http().respond(JJBResultViewController::kInPath, good(Value{{"status", 1},
                                                                    {"orderAmountCN", "1,000.00"},
                                                                    {"incomeStatus", 2},
                                                                    {"payTimeCN", "2026-12-12 10:00:00"},
                                                                    {"incomeTimeCN", "2026-12-13"},
                                                                    {"receiveTimeCN", "2026-12-14"},
                                                                    {"isFirstBidRedCashPacket", "false"}}));
    auto result = std::make_shared<JJBResultViewController>();
    result->orderId = "9001";
    result->iszhuanru = true;
    app.push(result);
    ASSERT_TRUE(app.driver.tap("进入我的帐户"));
    app.driver.advance(1s);
    const auto shell = frontShell(app);
    ASSERT_TRUE(shell && shell->isPushThird());
    ASSERT_EQ(shell->selectedIndex(), 2u) << "a flagged shell opens on 我的";
    ASSERT_TRUE(app.driver.tap("首页"));
    app.driver.advance(1s);
    ASSERT_EQ(shell->selectedIndex(), 0u);
    app.screen = shell;
}

void keptHome(App& app) {
    const auto shell = std::dynamic_pointer_cast<MainTabBarController>(app.screen);
    EXPECT_EQ(shell->selectedIndex(), 0u) << "the tab the user chose";
    EXPECT_TRUE(app.driver.visible<HomeListController>());
}

// The registration's automatic login opens a shell with the registration gift; the user closes
// it.
void openClosedGift(App& app) {
    app.http().respond(
        GiftOverlay::kPromotionPath,
        shelltest::envelope(Value{
            {"success", 1}, {"msg", {{"isOver", 0}, {"payCouponValue", 20}, {"incInterestValue", "8.8"}}}}));
    MainScreenArrival arrival;
    arrival.isLogin = true;
    arrival.isRegister = true;
    app.scope.top()->presentViewController(makeTabShell(arrival), false);
    app.driver.advance(1s);
    const auto shell = frontShell(app);
    ASSERT_TRUE(shell);
    ASSERT_TRUE(app.driver.shows("注册成功"));
    const auto overlay = std::dynamic_pointer_cast<GiftOverlay>(shell->overlay());
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(app.driver.tap(overlay->closeButton()));
    ASSERT_FALSE(app.driver.shows("注册成功"));
    app.screen = shell;
}

void keptGiftClosed(App& app) {
    EXPECT_FALSE(app.driver.shows("注册成功")) << "the gift the user closed is back";
    EXPECT_EQ(app.sent(GiftOverlay::kPromotionPath), 1u) << "the promotion was asked again";
}

// Recharge with a first card for a user whose identity is not verified: the page asks and says
// so. Its two buttons both take the page away (to the verification page, or back), and the alert
// covers the unlock; an alert taken away without its action (as the system may) leaves the
// page, its answer known, under the unlock.
constexpr const char* kNotVerified = "你还没有实名认证！";

void openAnsweredIdentityAlert(App& app) {
    app.http().respond("account/userInfo.htm", good(Value{{"isCert", 0}}));
    app.push(platform::Storyboard::named("Main")->instantiate<BindCardController>(
        BindCardController::kIdentifier));
    const auto alert = app.driver.alert();
    ASSERT_TRUE(alert && alert->message() == kNotVerified);
    alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), false);
    app.driver.runUntilIdle();
    ASSERT_EQ(app.driver.alert(), nullptr);
}

void keptNoIdentityAlert(App& app) {
    EXPECT_EQ(app.driver.alert(), nullptr) << "the alert came back";
    EXPECT_EQ(app.sent("account/userInfo.htm"), 1u);
}

void renewedIdentityAlert(App& app) {
    EXPECT_EQ(app.sent("account/userInfo.htm"), 2u);
    const auto alert = app.driver.alert();
    EXPECT_TRUE(alert && alert->message() == kNotVerified);
}

// An activity page on which the user followed a link.
constexpr const char* kActivityPath = "act/first.htm";

void openActivitySecondPage(App& app) {
    app.http().respond(
        kActivityPath,
        FakeHttpClient::Answer::ok("<html><head><title>活动</title></head><body><h1>活动首页</h1>"
                                   "<a href=\"https://m.test/act/second.htm\">活动规则</a></body></html>"));
    app.http().respond("act/second.htm",
                       FakeHttpClient::Answer::ok("<html><head><title>规则</title></head><body>"
                                                  "<p>规则第一条：每人限领一次</p></body></html>"));
    app.push(makeWapActiveViewController("https://m.test/act/first.htm", "活动"));
    ASSERT_TRUE(app.driver.tap("活动规则"));
    app.driver.advance(1s);
    ASSERT_TRUE(app.driver.shows("规则第一条：每人限领一次"));
}

void keptActivityPage(App& app) {
    EXPECT_TRUE(app.driver.shows("规则第一条：每人限领一次")) << "the page the user opened";
    EXPECT_EQ(app.sent(kActivityPath), 1u);
}

void renewedActivityPage(App& app) {
    EXPECT_EQ(app.sent(kActivityPath), 2u);
    EXPECT_TRUE(app.driver.shows("活动首页"));
}

// 鲸鲸宝 assets, scrolled down to the chart.
void openScrolledAssets(App& app) {
    Value incomes = Value::array();
    for (int day = 1; day <= 7; ++day)
        incomes.push_back(
            Value{{"dateTimeF", "12-0" + std::to_string(day)}, {"incomeF", "0.6" + std::to_string(day)}});
    app.http().respond(MyJjbController::kPath, good(Value{{"yesterdayIncomeF", "0.66"},
                                                          {"jjbAmountF", "6,012.34"},
                                                          {"interestAccumulativeF", "12.34"},
                                                          {"incomeList", incomes}}));
    app.push(std::make_shared<MyJjbController>());
    const auto scroller = app.driver.findFirstIn<platform::ScrollView>(*app.screen->view());
    ASSERT_TRUE(scroller);
    app.driver.scroll(*scroller, {0, 150});
    app.driver.advance(1s);
    ASSERT_GT(scroller->contentOffset().y, 0);
    app.view = scroller;
    app.offset = scroller->contentOffset().y;
}

void keptScrolledAssets(App& app) {
    const auto scroller = app.driver.findFirstIn<platform::ScrollView>(*app.screen->view());
    EXPECT_EQ(scroller, app.view) << "the page was built anew";
    if (scroller) {
        EXPECT_EQ(scroller->contentOffset().y, app.offset);
    }
    EXPECT_EQ(app.sent(MyJjbController::kPath), 1u);
    EXPECT_TRUE(app.driver.shows("转入") && app.driver.shows("转出")) << "the transfer buttons";
}

void renewedAssets(App& app) {
    EXPECT_EQ(app.sent(MyJjbController::kPath), 2u);
    EXPECT_NE(app.driver.findFirstIn<platform::ScrollView>(*app.screen->view()), app.view);
}

// The older home container on its 我的 page.
std::shared_ptr<platform::ViewController> thirdPage(App& app) {
    for (const auto& child : app.screen->childViewControllers()) {
        if (std::dynamic_pointer_cast<PersonalViewController>(child)) return child;
    }
    return nullptr;
}

void openOlderHomeOnMine(App& app) {
    app.push(makeOlderHomeContainer({}));
    ASSERT_TRUE(app.driver.tap("我的"));
    app.driver.advance(1s);
    const auto page = thirdPage(app);
    ASSERT_TRUE(page);
    app.view = page->view();
}

void keptThirdPage(App& app) {
    const auto page = thirdPage(app);
    EXPECT_TRUE(page && page->view() == app.view) << "the 我的 page was placed anew";
}

void renewedThirdPage(App& app) {
    const auto page = thirdPage(app);
    EXPECT_TRUE(page && page->view() != app.view);
}

// A holding's receipt plan with its second page pulled up.
void openPlanWithTwoPages(App& app) {
    app.http().respond(p2ptest::kDetail, [](const platform::HttpRequest& request) {
        const int page = accounttest::pageOf(request);
        std::vector<Value> rows;
        for (int n = page * 10 + 1; n <= page * 10 + 10; ++n) rows.push_back(p2ptest::period(n, 1));
        return FakeHttpClient::Answer::ok(p2ptest::page(rows, 3).dump());
    });
    auto plan = std::make_shared<MyP2pRecordDetailController>();
    plan->setDetailId("5010");
    app.push(plan);
    const auto table = app.driver.findFirst<platform::TableView>();
    ASSERT_TRUE(table);
    platform::RefreshFooter::of(*table)->beginRefreshing();
    app.driver.advance(1s);
    ASSERT_EQ(table->numberOfRowsInSection(0), 20);
    app.view = table;
}

void keptTwoPages(App& app) {
    EXPECT_EQ(std::static_pointer_cast<platform::TableView>(app.view)->numberOfRowsInSection(0), 20)
        << "the pages pulled up are gone";
    EXPECT_EQ(app.sent(p2ptest::kDetail), 2u);
}

void renewedFirstPage(App& app) {
    EXPECT_EQ(std::static_pointer_cast<platform::TableView>(app.view)->numberOfRowsInSection(0), 10);
    EXPECT_EQ(accounttest::pageOf(app.http().lastRequest()), 0);
}

// The claim page with an amount typed and its expected income shown. Each appearance loads the
// claim again and the table makes the income line anew; the line still shows that amount's
// income, whether its answer comes before or after the table takes the new line.
constexpr const char* kIncomeOf1000 = "预计收益：60.00 元,奖励收益：5.00 元 (+1.0%)";

std::string shownIncomeLine(App& app) {
    app.driver.runUntilIdle();
    const auto page = std::static_pointer_cast<ProductDetailController>(app.screen);
    const auto header = page->tableView()->headerViewForSection(ProductDetailController::kBuy);
    if (!header) return "(no header in view)";
    const auto labels = app.driver.findAllIn<platform::Label>(*header);
    return labels.empty() ? "" : labels.front()->text();
}

void openClaimIncome(App& app) {
    app.http().respond(detailtest::kDetailPath,
                       FakeHttpClient::Answer::ok(detailtest::ok(detailtest::claimMsg())));
    app.http().respond(detailtest::kIncomePath,
                       FakeHttpClient::Answer::ok(detailtest::ok({{"formattedRawInterest", "60.00"},
                                                                  {"formattedCashBonus", "5.00"},
                                                                  {"formattedBonusRate", "1.0"}})));
    auto page =
        platform::Storyboard::named("Main")->instantiate<ProductDetailController>("ProductDetailController");
    page->Fid = "1003";
    app.push(page);
    const auto field = detailtest::amountField(app.driver);
    ASSERT_TRUE(field && app.driver.type(*field, "1000"));
    field->resignFirstResponder();
    app.driver.runUntilIdle();
    ASSERT_EQ(shownIncomeLine(app), kIncomeOf1000);
}

void keptClaimIncome(App& app) {
    EXPECT_EQ(detailtest::amountField(app.driver)->text(), "1000");
    EXPECT_EQ(shownIncomeLine(app), kIncomeOf1000);
}

const Row kRows[] = {
    {"FlaggedShellOnHome", openFlaggedShellOnHome, keptHome, nullptr},
    {"RegistrationGiftClosed", openClosedGift, keptGiftClosed, nullptr},
    {"IdentityAlertOfTheFirstCardRecharge", openAnsweredIdentityAlert, keptNoIdentityAlert,
     renewedIdentityAlert},
    {"ActivityPage", openActivitySecondPage, keptActivityPage, renewedActivityPage},
    {"WealthToolAssets", openScrolledAssets, keptScrolledAssets, renewedAssets},
    {"OlderHomeContainer", openOlderHomeOnMine, keptThirdPage, renewedThirdPage},
    {"ReceiptPlan", openPlanWithTwoPages, keptTwoPages, renewedFirstPage},
    {"ClaimIncomeLine", openClaimIncome, keptClaimIncome, keptClaimIncome},
};

// --- The tests ------------------------------------------------------------------------------

class UnlockLeavesScreensTest : public ::testing::TestWithParam<Row>, protected shelltest::LockedAppFixture {
protected:
    UnlockLeavesScreensTest() {
        auto& defaults = scope.platform.defaults();
        defaults.setObject(Value("login-1"), SessionKey::loginToken);
        defaults.setObject(Value("13800000001"), SessionKey::kUserMobile);
        EXPECT_TRUE(GestureStore::setCurrentPattern(kPattern));
        defaults.setInteger(1, SessionKey::setGesture);
    }

    // The app started and unlocked, the row's screen open.
    std::unique_ptr<ScreenDriver> start() {
        scope.launch();
        auto driver = std::make_unique<ScreenDriver>(scope.platform, scope.delegate->window());
        gesturetest::drawOnShownGrid(*driver, kPattern);
        return driver;
    }
};

TEST_P(UnlockLeavesScreensTest, TheUnlockGoingAwayLeavesTheScreenAsTheUserLeftIt) {
    const auto driver = start();
    App app{scope, *driver};
    GetParam().open(app);
    if (HasFatalFailure()) return;
    const auto shown = driver->visibleViewController();

    awayFor(*driver, 11s);
    ASSERT_TRUE(driver->visible<GestureViewController>()) << "locked on return";
    gesturetest::drawOnShownGrid(*driver, kPattern);
    ASSERT_FALSE(driver->visible<GestureViewController>());
    EXPECT_EQ(driver->visibleViewController(), shown);
    GetParam().kept(app);
}

INSTANTIATE_TEST_SUITE_P(Screens, UnlockLeavesScreensTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

// The control: a push over the screen and the pop back run its appearance as they always did.
class NavigationRenewsScreensTest : public UnlockLeavesScreensTest {};

TEST_P(NavigationRenewsScreensTest, APushAndAPopRunTheScreensAppearanceAsBefore) {
    const auto driver = start();
    App app{scope, *driver};
    GetParam().open(app);
    if (HasFatalFailure()) return;
    const auto navigation = app.screen->navigationController();
    ASSERT_TRUE(navigation);
    navigation->pushViewController(std::make_shared<platform::ViewController>(), true);
    driver->advance(1s);
    navigation->popViewController(true);
    driver->advance(1s);
    ASSERT_EQ(driver->visibleViewController(), app.screen);
    GetParam().renewed(app);
}

std::vector<Row> navigableRows() {
    std::vector<Row> rows;
    for (const Row& row : kRows) {
        if (row.renewed) rows.push_back(row);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Screens, NavigationRenewsScreensTest, ::testing::ValuesIn(navigableRows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace unlockleaves
