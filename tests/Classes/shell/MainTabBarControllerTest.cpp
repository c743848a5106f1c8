/*
 * Tests drive MainTabBarController on the fake platform of a ShellScope through a ScreenDriver,
 * which shows the shell and runs its loads. The flags that pick the opening tab or ask for a
 * promotion are set on the shell before its driver is built. The shell's choices are then read
 * back: the tab items and stacks, the selected tab, the investment tab's page, the tab bar's
 * visibility on push and pop, trade records pushed from a notification, and the promotion overlays
 * built from the answer to prom/register.htm.
 */
#include "Classes/shell/MainTabBarController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Classes/account/PersonalViewController.h"
#include "Classes/account/TradRecordController.h"
#include "Classes/common/AppNotifications.h"
#include "Classes/common/BaseViewController.h"
#include "Classes/home/HomeListController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/net/APISDK.h"
#include "Classes/products/MasterViewController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Platform/Foundation/Md5.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/TabBar.h"
#include "support/ShellTestSupport.h"

using namespace std::chrono_literals;
using platform::Value;
using platform::testing::ScreenDriver;

namespace {

// second and third are passed as they stand to setIsPushSecond and setIsPushThird; both false
// leaves the opening tab at 0.
struct Flags {
    bool second = false, third = false;
};

// The flags are set before any ScreenDriver shows the shell, and every caller builds its driver
// only afterwards.
std::shared_ptr<MainTabBarController> shellWith(Flags flags) {
    auto shell = std::make_shared<MainTabBarController>();
    shell->setIsPushSecond(flags.second);
    shell->setIsPushThird(flags.third);
    return shell;
}

// Returns the root (front) of tab `tab`'s MainNavigationController stack cast to T, or null when
// that tab is not such a stack or its root is not a T; an index past the tabs throws from at().
template <class T>
std::shared_ptr<T> rootOfTab(MainTabBarController& shell, size_t tab) {
    auto stack = std::dynamic_pointer_cast<MainNavigationController>(shell.viewControllers().at(tab));
    return stack ? std::dynamic_pointer_cast<T>(stack->viewControllers().front()) : nullptr;
}

// Builds the body of prom/register.htm; payCouponValue 20 and incInterestValue "8.8" are what the
// overlays show as "20元体验金＋8.8％加息券", and success 1 with isOver 0 is the only pair the tests treat
// as a live promotion.
Value promotion(int success, int isOver) {
    return Value{{"success", success},
                 {"msg", Value{{"isOver", isOver}, {"payCouponValue", 20}, {"incInterestValue", "8.8"}}}};
}

}  // namespace

TEST(MainTabBarControllerTest, ThreeTabsEachInItsOwnStackWithTheirItems) {
    shelltest::ShellScope scope;
    auto shell = std::make_shared<MainTabBarController>();
    ScreenDriver app(scope.platform, shell);

    ASSERT_EQ(shell->viewControllers().size(), 3u);
    const char* titles[] = {"首页", "理财", "我的"};
    // Each pair is {unselected image, selected image} for the tab at the same index.
    const char* images[][2] = {{"sy_2", "sy"}, {"lc_2", "lc"}, {"wd_2", "wd"}};
    for (size_t tab = 0; tab < 3; ++tab) {
        auto item = shell->viewControllers()[tab]->tabBarItem();
        EXPECT_EQ(item->title(), titles[tab]);
        // Each tab's tag equals its index: 0, 1, 2.
        EXPECT_EQ(item->tag(), int64_t(tab));
        EXPECT_EQ(item->image().name(), images[tab][0]);
        EXPECT_EQ(item->selectedImage().name(), images[tab][1]);
        EXPECT_EQ(item->selectedImage().renderingMode(), platform::ImageRenderingMode::AlwaysOriginal);
    }
    // The home root's title is checked as empty, while the other two roots carry their tab's
    // title.
    EXPECT_EQ(rootOfTab<HomeListController>(*shell, 0)->navigationItem().title(), "");
    EXPECT_EQ(rootOfTab<MasterViewController>(*shell, 1)->navigationItem().title(), "理财");
    EXPECT_EQ(rootOfTab<LoginProViewController>(*shell, 2)->navigationItem().title(), "我的");
    EXPECT_FALSE(shell->tabBar().isTranslucent());
    EXPECT_EQ(shell->selectedIndex(), 0u);
    // With no flags the shell opens on tab 0, so the home list is what shows.
    EXPECT_TRUE(app.visible<HomeListController>());
    // No flag asks for a promotion.
    EXPECT_TRUE(scope.platform.http().requestsTo("prom/register.htm").empty());
}

TEST(MainTabBarControllerTest, TheMineTabIsTheAccountPageOnlyWithAStoredLoginToken) {
    shelltest::ShellScope scope;
    // The token is stored before the shell is built, because the mine tab's root is picked at
    // construction.
    scope.platform.defaults().setObject(Value("login-token"), SessionKey::loginToken);
    auto shell = std::make_shared<MainTabBarController>();
    ScreenDriver app(scope.platform, shell);
    EXPECT_TRUE(rootOfTab<PersonalViewController>(*shell, 2));

    // Chosen once, when the shell is built. When the server ends the session while another tab
    // shows, the account page gives way to the login screen before its tab shows again: no page
    // of the ended session, no page of blanks with live buttons.
    scope.platform.http().respond("account/userInfo.htm",
                                  shelltest::envelope(Value{{"success", 6}, {"msg", {{"logined", 0}}}}));
    // A success of 6 with logined 0 is the ended-session answer; the stored token must be gone
    // (checked by the ASSERT) before the tab's root is expected to change.
    APISDK::accountUserInfoCallback([](const Reply&) {});
    app.runUntilIdle();
    ASSERT_FALSE(scope.platform.defaults().objectForKey(SessionKey::loginToken));
    // Showing the tab again is what swaps the account page for the login screen at its root.
    EXPECT_TRUE(app.tap("我的"));
    app.runUntilIdle();
    EXPECT_TRUE(rootOfTab<LoginProViewController>(*shell, 2));
    EXPECT_TRUE(app.visible<LoginProViewController>());

    // The tab keeps its highlight with the login at its root.
    EXPECT_TRUE(app.tap("首页"));
    EXPECT_TRUE(app.tap("我的"));
    app.runUntilIdle();
    EXPECT_TRUE(app.visible<LoginProViewController>());
    const auto& buttons = shell->tabBar().buttons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_FALSE(buttons[0]->isSelected());
    EXPECT_TRUE(buttons[2]->isSelected()) << "我的 is highlighted";
    EXPECT_EQ(buttons[2]->titleLabel()->text(), "我的");
}

TEST(MainTabBarControllerTest, FlagsChooseTheOpeningTab) {
    struct Case {
        Flags flags;
        size_t tab;
        bool investmentOnSecondPage;
    };
    // Cases as {second, third}: {true, true} selects tab 2, because the third flag wins, but the
    // investment tab still keeps the second flag and opens on its second page.
    const Case cases[] = {
        {{false, false}, 0, false},
        {{true, false}, 1, true},
        {{false, true}, 2, false},
        {{true, true}, 2, true},  // 我的 wins, the investment tab still starts on its second page
    };
    for (const auto& c : cases) {
        shelltest::ShellScope scope;
        auto shell = shellWith(c.flags);
        ScreenDriver app(scope.platform, shell);
        EXPECT_EQ(shell->selectedIndex(), c.tab) << c.flags.second << c.flags.third;
        // The investment tab consumes its flag when its view loads (when the tab shows).
        const auto master = rootOfTab<MasterViewController>(*shell, 1);
        // Once tab 1 has been shown, its view loaded and used the flag, so the segment index is
        // read; if it was never shown, the flag still waits in isPushTwo.
        const bool onSecondPage = master->isViewLoaded()
                                      ? master->segmentedControl()->selectedSegmentIndex() == 1
                                      : master->isPushTwo();
        EXPECT_EQ(onSecondPage, c.investmentOnSecondPage);
    }
}

TEST(MainTabBarControllerTest, APresentedShellComesBackOnItsFlaggedTabOverTheScreenBeneath) {
    shelltest::ShellScope scope;
    auto beneath = std::make_shared<BaseViewController>();
    ScreenDriver app(scope.platform, std::make_shared<platform::NavigationController>(beneath));
    auto shell = shellWith({false, true});
    // Presented over a plain stack, the shell opens on 我的; with no login token stored, that tab's
    // root is the login screen, the one page that should show.
    beneath->presentViewController(shell, false);
    app.runUntilIdle();
    EXPECT_EQ(app.presentedControllers().size(), 1u);
    EXPECT_TRUE(app.visible<LoginProViewController>());
}

TEST(MainTabBarControllerTest, ScreensPushedAboveATabRootHideTheTabBarUntilPoppedBack) {
    shelltest::ShellScope scope;
    auto shell = std::make_shared<MainTabBarController>();
    ScreenDriver app(scope.platform, shell);
    auto stack = std::dynamic_pointer_cast<MainNavigationController>(shell->viewControllers()[0]);
    ASSERT_TRUE(stack);
    EXPECT_FALSE(stack->navigationBar().isTranslucent());
    EXPECT_EQ(stack->navigationBar().backgroundImage().name(), "nav_bar.png");
    EXPECT_TRUE(shell->isTabBarShown());

    auto pushed = std::make_shared<BaseViewController>();
    stack->pushViewController(pushed, false);
    app.runUntilIdle();
    // The shell's stack sets hidesBottomBarWhenPushed on the screen pushed above the root, and the
    // tab bar hides.
    EXPECT_TRUE(pushed->hidesBottomBarWhenPushed());
    EXPECT_FALSE(shell->isTabBarShown());

    stack->popViewController(false);
    app.runUntilIdle();
    EXPECT_TRUE(shell->isTabBarShown());
    // The root keeps the flag off, which is why the bar shows again after the pop.
    EXPECT_FALSE(stack->viewControllers().front()->hidesBottomBarWhenPushed());
}

TEST(MainTabBarControllerTest, TheTradeRecordsArePushedOnlyWhenTheShellSitsInAStack) {
    shelltest::ShellScope scope;
    auto shell = std::make_shared<MainTabBarController>();
    auto outer = std::make_shared<platform::NavigationController>(shell);
    ScreenDriver app(scope.platform, outer);
    // With the shell inside an outer stack, this notification pushes TradRecordController onto
    // that stack, giving two controllers.
    scope.platform.notifications().post(AppNotification::k_NOTIFY_PUSH_RECORD);
    app.runUntilIdle();
    ASSERT_EQ(outer->viewControllers().size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<TradRecordController>(outer->viewControllers().back()));
}

TEST(MainTabBarControllerTest, AShellThatIsTheRootPushesNoTradeRecords) {
    shelltest::ShellScope scope;
    auto root = std::make_shared<MainTabBarController>();
    ScreenDriver app(scope.platform, root);
    // With no stack above the shell, recordAction leaves home showing and presents nothing.
    root->recordAction();
    app.runUntilIdle();
    EXPECT_TRUE(app.visible<HomeListController>());
    EXPECT_EQ(app.presentedControllers().size(), 0u);
}

// --- The promotion overlays ---

class PromotionOverlayTest : public ::testing::Test {
protected:
    PromotionOverlayTest() {
        // Every promotion test starts with this anonymous token stored; the request's token field
        // and its sign both use it.
        scope.platform.defaults().setObject(Value("anon-token"), SessionKey::defauleToken);
    }

    // Replaces `shell`, sets both gift flags before the driver is built, then advances 100 ms so
    // the request is answered and any overlay is built. The caller owns the returned driver.
    std::unique_ptr<ScreenDriver> open(bool launch, bool registered) {
        shell = std::make_shared<MainTabBarController>();
        shell->setIsLaunch(launch);
        shell->setIsRegister(registered);
        auto app = std::make_unique<ScreenDriver>(scope.platform, shell);
        app->advance(100ms);
        return app;
    }

    shelltest::ShellScope scope;
    std::shared_ptr<MainTabBarController> shell;
};

TEST_F(PromotionOverlayTest, TheLaunchGiftAsksTheServerWithASignedRequestAndOffersRegistration) {
    scope.platform.http().respond("prom/register.htm", shelltest::envelope(promotion(1, 0)));
    auto app = open(true, false);

    const auto requests = scope.platform.http().requestsTo("prom/register.htm");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url, std::string(shelltest::kApiBase) + "prom/register.htm");
    EXPECT_EQ(requests[0].field("token"), "anon-token");
    EXPECT_EQ(requests[0].field("channel"), "ios");
    EXPECT_EQ(requests[0].field("version"), "1.0");
    // channel, token, version in key order, each followed by "|", then the salt.
    EXPECT_EQ(requests[0].field("sign"), platform::md5Hex("ios|anon-token|1.0|ShellTestSalt0123456789"));

    EXPECT_TRUE(app->shows("20元体验金＋8.8％加息券"));
    EXPECT_FALSE(app->shows("注册成功"));
    int posted = 0;
    // The returned observer token is kept in a local so the observer stays registered through the
    // tap.
    auto token = scope.platform.notifications().addObserver(std::string(AppNotification::goRegisterBtnClick),
                                                            [&](const platform::Notification&) { ++posted; });
    EXPECT_TRUE(app->tap("注册领取"));
    EXPECT_EQ(posted, 1);
    // One tap on 注册领取 posts goRegisterBtnClick once and hides the overlay rather than removing it.
    EXPECT_TRUE(shell->overlay()->isHidden());
    EXPECT_FALSE(app->shows("20元体验金＋8.8％加息券"));
}

TEST_F(PromotionOverlayTest, TheRegistrationGiftLeadsToTheRulesAndTheCloseButtonHidesIt) {
    scope.platform.http().respond("prom/register.htm", shelltest::envelope(promotion(1, 0)));
    // The register flag alone shows the 注册成功 card in place of the launch offer.
    auto app = open(false, true);
    EXPECT_TRUE(app->shows("注册成功"));
    EXPECT_TRUE(app->shows("20元体验金和8.8％加息券，已领取并放入您的账户中！"));

    int posted = 0;
    auto token = scope.platform.notifications().addObserver(std::string(AppNotification::ruleBtnClick),
                                                            [&](const platform::Notification&) { ++posted; });
    EXPECT_TRUE(app->tap("查看使用规则"));
    EXPECT_EQ(posted, 1);
    EXPECT_FALSE(app->shows("注册成功"));
}

TEST_F(PromotionOverlayTest, NoOverlayWhenThePromotionIsOverRefusedUnreadableOrUnreachable) {
    // The four answers are: the promotion is over, success 0, a body that is not JSON, and a
    // timeout.
    const platform::FakeHttpClient::Answer answers[] = {
        shelltest::envelope(promotion(1, 1)),
        shelltest::envelope(promotion(0, 0)),
        platform::FakeHttpClient::Answer::ok("<html>busy</html>"),
        platform::FakeHttpClient::Answer::failure(platform::HttpError::Timeout),
    };
    for (const auto& answer : answers) {
        // respondOnce lets each open() use up exactly one of these answers, and each open() builds
        // a new shell.
        scope.platform.http().respondOnce("prom/register.htm", answer);
        auto app = open(true, true);
        // overlay() is null, so no overlay was built at all; this is not just a hidden one.
        EXPECT_FALSE(shell->overlay());
        EXPECT_FALSE(app->shows("注册领取"));
        EXPECT_TRUE(app->visible<HomeListController>());
    }
}

TEST_F(PromotionOverlayTest, BothGiftFlagsAskTwiceAndEachAnswerBuildsBothOverlays) {
    scope.platform.http().respond("prom/register.htm", shelltest::envelope(promotion(1, 0)));
    auto app = open(true, true);
    // Each flag sends its own request. Each of the two answers builds both overlays, so every
    // button shows twice.
    EXPECT_EQ(scope.platform.http().requestsTo("prom/register.htm").size(), 2u);
    EXPECT_EQ(app->findAllWithText("注册领取").size(), 2u);
    EXPECT_EQ(app->findAllWithText("查看使用规则").size(), 2u);
}

TEST_F(PromotionOverlayTest, WithoutAnyTokenNothingIsAsked) {
    // With the default token removed and no login token stored, nothing is requested and no
    // overlay exists.
    scope.platform.defaults().removeObjectForKey(SessionKey::defauleToken);
    auto app = open(true, false);
    EXPECT_TRUE(scope.platform.http().requestsTo("prom/register.htm").empty());
    EXPECT_FALSE(shell->overlay());
}
