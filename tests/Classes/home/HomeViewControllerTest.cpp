/*
 * Tests HomeViewController, a three-page shell whose pages sit side by side in a scroll view, with
 * a row of page buttons below them. HomeViewFixture builds the controller from the main storyboard
 * over a fake HTTP client that answers the activity request, and Posts records three refresh
 * notifications. The page is pushed onto a MainNavigationController only in open(), so the login
 * token and the isLogin, isRegister and isLaunch flags must be set before open(). The tests then
 * read titles, button selection, scroll offsets, pop-ups, requests, notifications and log lines
 * through a ScreenDriver.
 */
#include <gtest/gtest.h>

#include "Classes/account/PersonalViewController.h"
#include "Classes/account/TradRecordController.h"
#include "Classes/common/AppNotifications.h"
#include "Classes/common/BaseViewController.h"
#include "Classes/home/HomeListController.h"
#include "Classes/home/HomeViewController.h"
#include "Classes/login/HoldLoginController.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/net/NetConnection.h"
#include "Classes/products/MasterViewController.h"
#include "Classes/promo/GiftOverlay.h"
#include "Classes/promo/RuleWebViewController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Platform/Net/Reachability.h"
#include "Platform/UIKit/Storyboard.h"
#include "tests/Classes/products/ProductListTestSupport.h"

using namespace std::chrono_literals;
using platform::testing::ScreenDriver;

namespace {

// Activity endpoint the fixture answers. The pop-up text is built from its msg, so payCouponValue
// 5000 and incInterestValue 1 appear as the 5000 and 1％ in the expected registration text.
constexpr const char* kActivityPath = "prom/register.htm";

// Counts the notifications the pages refresh on.
struct Posts {
    // Names in posting order. Tests compare whole vectors, so both order and repeats count.
    std::vector<std::string> names;
    // Kept next to the names so the observer tokens live as long as the fixture does.
    std::vector<platform::ObserverToken> tokens;
    // Observes only refPerNotfiy, refRecNotfiy and refListNotfiy; any other notification leaves
    // names unchanged.
    explicit Posts(platform::NotificationCenter& center) {
        for (auto name :
             {AppNotification::refPerNotfiy, AppNotification::refRecNotfiy, AppNotification::refListNotfiy}) {
            tokens.push_back(center.addObserver(
                std::string(name), [this](const platform::Notification& n) { names.push_back(n.name); }));
        }
    }
};

// Members are built in declaration order. scope comes first so it exists before posts reads
// scope.platform's notifications, and it is destroyed after every other member.
struct HomeViewFixture {
    liststest::ListScope scope;
    std::shared_ptr<HomeViewController> home =
        platform::Storyboard::named(kMainStoryboard)->instantiate<HomeViewController>("HomeViewController");
    // A plain BaseViewController is the root, so home always lands second on the stack.
    std::shared_ptr<MainNavigationController> stack =
        std::make_shared<MainNavigationController>(std::make_shared<BaseViewController>());
    // Null until open(), so the helpers that use app only work after it.
    std::unique_ptr<ScreenDriver> app;
    Posts posts{scope.platform.notifications()};

    // Default activity answer: a success with the reward figures. A test may respond again on the
    // same path before open() to replace it, as the failure case does.
    HomeViewFixture() {
        scope.http().respond(
            kActivityPath,
            liststest::json({{"success", 1},
                             {"msg", {{"isOver", 0}, {"payCouponValue", 5000}, {"incInterestValue", 1}}}}));
    }
    // Stores the session token in the user defaults. The activity request then carries it as its
    // token field, which the first test checks.
    void logIn() {
        scope.platform.defaults().setObject(platform::Value("login-token"), SessionKey::loginToken);
    }
    // Pushed as the older login and registration screens push it.
    void open() {
        // The driver is created before the push so the push and the view's loading run under it.
        // Advancing 100ms lets the page load and the fake answers arrive.
        app = std::make_unique<ScreenDriver>(scope.platform, stack);
        stack->pushViewController(home, false);
        app->advance(100ms);
    }
    // Empty when the title view is missing or is not a Label, so a failed lookup shows as a
    // mismatch rather than a crash.
    std::string title() {
        auto label = std::dynamic_pointer_cast<platform::Label>(home->navigationItem().titleView());
        return label ? label->text() : "";
    }
    // Screen width used for page offsets: the first page sits at 0, the second at W() = 375 and
    // the third at 2 × W() = 750.
    double W() const { return 375; }
    // The page buttons along the bottom, by their titles.
    std::shared_ptr<platform::Button> pageButton(const std::string& title) {
        // Returns the first Button among the views carrying that title and skips other views with
        // the same text, such as the title label.
        for (const auto& view : app->findAllWithText(title)) {
            if (auto button = std::dynamic_pointer_cast<platform::Button>(view)) return button;
        }
        // A missing button is recorded as a failure and a blank button is returned, so the test
        // goes on without dereferencing null.
        ADD_FAILURE() << "no page button " << title;
        return std::make_shared<platform::Button>();
    }
    // The side-by-side pages' scroll view.
    std::shared_ptr<platform::ScrollView> pages() {
        auto scroll = app->findFirst<platform::ScrollView>();
        // Same pattern: the failure is recorded and an empty ScrollView is returned instead.
        if (!scroll) ADD_FAILURE() << "no pages";
        return scroll ? scroll : std::make_shared<platform::ScrollView>();
    }
    // The gift pop-up's cover while it shows.
    std::shared_ptr<GiftOverlay> popUp() { return app->findFirst<GiftOverlay>(); }
};

// Logged in right after registering. The first page is selected at offset 0, only refPerNotfiy is
// posted, and the reward pop-up's text uses the fixture's activity figures.
TEST(HomeViewControllerTest, AfterARegistrationTheHomePageAndTheRewardPopUp) {
    HomeViewFixture f;
    f.logIn();
    f.home->isLogin = true;
    f.home->isRegister = true;
    f.open();
    EXPECT_EQ(f.title(), "首页");
    EXPECT_TRUE(f.pageButton("首页")->isSelected());
    EXPECT_FALSE(f.pageButton("理财")->isSelected());
    EXPECT_EQ(f.pages()->contentOffset().x, 0);
    EXPECT_EQ(f.posts.names, std::vector<std::string>{"refPerNotfiy"});
    EXPECT_TRUE(f.app->shows("注册成功"));
    EXPECT_TRUE(f.app->shows("5000元体验金和1％加息券，已领取并放入您的账户中！"));
    EXPECT_EQ(f.scope.http().requestsTo(kActivityPath).size(), 2u);  // at load and for the pop-up
    // front() is the request made at load; it must carry the stored token and a sign field.
    const auto request = f.scope.http().requestsTo(kActivityPath).front();
    EXPECT_EQ(request.field("token"), "login-token");
    EXPECT_TRUE(request.field("sign").has_value());

    // The rules link opens its web page once a second has passed for the push to finish.
    ASSERT_TRUE(f.app->tap("查看使用规则"));
    f.app->advance(1s);
    EXPECT_TRUE(f.app->visible<RuleWebViewController>());
}

// With isLogin alone and no isRegister, neither the pop-up nor the registration text appears.
TEST(HomeViewControllerTest, AfterALoginNoPopUp) {
    HomeViewFixture f;
    f.logIn();
    f.home->isLogin = true;
    f.open();
    EXPECT_FALSE(f.popUp());
    EXPECT_FALSE(f.app->shows("注册成功"));
    // No back button: the screen stays until the app replaces the window's content.
    EXPECT_FALSE(f.stack->navigationBar().backButton());
}

// Launched while logged out, the invitation pop-up shows, and its register button leads to
// RegisterProViewController.
TEST(HomeViewControllerTest, TheInvitationPopUpLeadsToTheRegistration) {
    HomeViewFixture f;
    f.home->isLaunch = true;
    f.open();
    EXPECT_TRUE(f.app->shows("5000元体验金＋1％加息券"));
    ASSERT_TRUE(f.app->tap("注册领取"));
    f.app->advance(1s);
    EXPECT_TRUE(f.app->visible<RegisterProViewController>());
}

TEST(HomeViewControllerTest, ClosingThePopUpHidesTheCoverAndAllOnIt) {
    HomeViewFixture f;
    f.home->isRegister = true;
    f.open();
    const auto cover = f.popUp();
    ASSERT_TRUE(cover);
    std::shared_ptr<platform::Button> close;
    // The close button is found by its background image name among the cover's own subviews; if
    // several match, the last one is kept.
    for (const auto& view : cover->subviews()) {
        auto button = std::dynamic_pointer_cast<platform::Button>(view);
        if (button && button->currentBackgroundImage().name() == "guanbi") close = button;
    }
    ASSERT_TRUE(close);
    ASSERT_TRUE(f.app->tap(*close));
    // After the tap the cover is hidden, and no GiftOverlay or its text is found any more.
    EXPECT_TRUE(cover->isHidden());
    EXPECT_FALSE(f.popUp());
    EXPECT_FALSE(f.app->shows("注册成功"));
}

// With success 0 the pop-up still appears, its reward label stays empty, and no alert is raised
// for the failure message.
TEST(HomeViewControllerTest, AFailedActivityStillShowsThePopUpWithoutTexts) {
    HomeViewFixture f;
    f.scope.http().respond(kActivityPath, liststest::json({{"success", 0}, {"msg", "活动未开始"}}));
    f.home->isRegister = true;
    f.open();
    EXPECT_TRUE(f.app->shows("注册成功"));
    ASSERT_TRUE(f.popUp());
    EXPECT_EQ(f.popUp()->rewardLabel()->text(), "");
    EXPECT_EQ(f.app->alert(), nullptr);
}

TEST(HomeViewControllerTest, ChoosingTheInvestmentThenTheAccountPage) {
    HomeViewFixture f;
    f.logIn();
    f.open();
    // The network is reported down before the page changes, so the check made on choosing the
    // account page produces the banner.
    platform::Reachability::setOverride(false);
    ASSERT_TRUE(f.app->tap(*f.pageButton("理财")));
    EXPECT_EQ(f.pages()->contentOffset().x, f.W());
    EXPECT_EQ(f.title(), "理财");
    EXPECT_TRUE(f.pageButton("理财")->isSelected());
    EXPECT_FALSE(f.pageButton("首页")->isSelected());
    // The scroll is animated, and the last animation on the pages lasts 0.2 seconds.
    const auto moves = f.scope.platform.animations().involving(*f.pages());
    ASSERT_FALSE(moves.empty());
    EXPECT_DOUBLE_EQ(moves.back().duration, 0.2);
    EXPECT_EQ(f.app->banner(), nullptr);

    ASSERT_TRUE(f.app->tap(*f.pageButton("我的")));
    EXPECT_EQ(f.pages()->contentOffset().x, 2 * f.W());
    EXPECT_EQ(f.title(), "我的");
    // The two page changes together post refRecNotfiy then refListNotfiy. Since the vector holds
    // exactly these, opening with isLogin unset posted nothing.
    EXPECT_EQ(f.posts.names, (std::vector<std::string>{"refRecNotfiy", "refListNotfiy"}));
    ASSERT_TRUE(f.app->banner());  // the network check after the account page was chosen
    EXPECT_EQ(f.app->banner()->subtitle, NetConnection::kNetworkDown);
    // The override is global, so it is put back for the tests that follow.
    platform::Reachability::setOverride(true);
}

// Logged out, going back to the first page changes the title but posts nothing, and only writes a
// log line containing 未登录.
TEST(HomeViewControllerTest, TheHomePageWhileLoggedOutOnlyLogs) {
    HomeViewFixture f;
    f.open();
    ASSERT_TRUE(f.app->tap(*f.pageButton("理财")));
    // Cleared after the first tap so only what the return to the first page posts is checked.
    f.posts.names.clear();
    ASSERT_TRUE(f.app->tap(*f.pageButton("首页")));
    EXPECT_EQ(f.title(), "首页");
    EXPECT_TRUE(f.posts.names.empty());
    const auto lines = f.scope.platform.logLines();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.find("未登录") != std::string::npos; }),
              lines.end());
}

// Logged in, the HomeListController, MasterViewController and PersonalViewController views lie 375
// points apart. Children are 667 - 64 = 603 tall. The scroll view is 667 - 128 = 539 tall, and the
// button bar starts at y 539 with a height of 64, ending at 603.
TEST(HomeViewControllerTest, ThreePagesSideBySide) {
    HomeViewFixture f;
    f.logIn();
    f.open();
    const auto& children = f.home->childViewControllers();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<HomeListController>(children[0]));
    auto master = std::dynamic_pointer_cast<MasterViewController>(children[1]);
    ASSERT_TRUE(master);
    EXPECT_EQ(master->view()->frame(), (platform::Rect{375, 0, 375, 667 - 64}));
    // The investment page asked for its counts without holding up the screen.
    EXPECT_EQ(f.scope.http().requestsTo(liststest::kCountPath).size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<PersonalViewController>(f.home->thirdPage()));
    EXPECT_EQ(f.home->thirdPage()->view()->frame(), (platform::Rect{750, 0, 375, 667 - 64}));
    EXPECT_EQ(f.pages()->frame(), (platform::Rect{0, 0, 375, 667 - 128}));
    EXPECT_EQ(f.pageButton("首页")->superview()->frame(), (platform::Rect{0, 667 - 128, 375, 64}));
}

// Logged out, the third page is a HoldLoginController that is 539 tall. After logging in while
// another screen covers the page and then coming back, it is replaced by a PersonalViewController.
TEST(HomeViewControllerTest, TheThirdPageFollowsTheLoginAtEachAppearance) {
    HomeViewFixture f;
    f.open();
    EXPECT_TRUE(std::dynamic_pointer_cast<HoldLoginController>(f.home->thirdPage()));
    EXPECT_EQ(f.home->thirdPage()->view()->frame(), (platform::Rect{750, 0, 375, 667 - 128}));

    // Away and back after logging in.
    f.stack->pushViewController(std::make_shared<BaseViewController>(), false);
    // Running until idle after each push and pop lets the appearance callbacks run; the login
    // between them is what the reappearance must notice.
    f.app->runUntilIdle();
    f.logIn();
    f.stack->popViewController(false);
    f.app->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<PersonalViewController>(f.home->thirdPage()));
    EXPECT_EQ(f.home->childViewControllers().size(), 3u);  // the earlier page is gone
    // Exactly one subview at x 750 shows that the old third page's view left with its controller.
    size_t pagesAtThirdPlace = 0;
    for (const auto& view : f.pages()->subviews())
        pagesAtThirdPlace += view->frame().origin.x == 750;
    EXPECT_EQ(pagesAtThirdPlace, 1u);
}

TEST(HomeViewControllerTest, TheTradeRecordsOpenOnTheirNotification) {
    HomeViewFixture f;
    f.logIn();
    f.open();
    // Posting k_NOTIFY_PUSH_RECORD while the page shows pushes TradRecordController; the second of
    // advance covers the push.
    f.scope.platform.notifications().post(AppNotification::k_NOTIFY_PUSH_RECORD);
    f.app->advance(1s);
    EXPECT_TRUE(f.app->visible<TradRecordController>());
}

}  // namespace
