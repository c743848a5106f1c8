/*
 * Tests the app's launch guide, a paged scroller shown as the root of a navigation stack with its
 * bar hidden, along with two launch screens taken from the storyboard. The fixture builds the
 * guide, wraps it in a navigation controller and drives that stack through a screen driver.
 * showPage moves the scroller to a page by its x offset and lets pending work run. skipButton
 * finds the skip control by its background image. The tests check which buttons answer on which
 * page, how the dot follows the offset, and where login, register and skip lead.
 */
#include "Classes/shell/LaunchProViewController.h"

#include <gtest/gtest.h>

#include "Classes/login/HoldLoginController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/login/RegisterViewController.h"
#include "Classes/shell/LaunchViewController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Storyboard.h"
#include "support/ShellTestSupport.h"

using platform::testing::ScreenDriver;

namespace {

// Width of one guide page in points; showPage and the dot checks take each page as exactly W wide,
// so page 3 sits at an x offset of 3 × 375 = 1125.
constexpr double W = 375;

class LaunchPagesTest : public ::testing::Test {
protected:
    // Members are built in declaration order (scope, guide, stack, app), so the guide exists
    // before the stack takes it as its root, and scope.platform exists before the driver uses it.
    LaunchPagesTest()
        : guide(std::make_shared<LaunchProViewController>()),
          stack(std::make_shared<platform::NavigationController>(guide)),
          app(scope.platform, stack) {}

    void showPage(int page) {
        // Keeps the current y offset so that only the page changes.
        guide->scroller()->setContentOffset({page * W, guide->scroller()->contentOffset().y});
        // Lets the page control and buttons catch up with the new offset before anything is
        // asserted.
        app.runUntilIdle();
    }

    std::shared_ptr<platform::Button> skipButton() {
        // The first button whose background image is named "tiaoguo" counts as the skip control;
        // nullptr means none is on screen.
        for (const auto& button : app.findAll<platform::Button>()) {
            if (button->currentBackgroundImage().name() == "tiaoguo") return button;
        }
        return nullptr;
    }

    shelltest::ShellScope scope;
    std::shared_ptr<LaunchProViewController> guide;
    std::shared_ptr<platform::NavigationController> stack;
    ScreenDriver app;
};

}  // namespace

TEST_F(LaunchPagesTest, TheButtonsStandOnlyOnTheFourthPage) {
    EXPECT_TRUE(stack->isNavigationBarHidden());
    // The pictures fill the screen from its top edge, below the status bar's inset.
    EXPECT_EQ(guide->scroller()->convertPointToView({0, 0}, &app.window()).y, 0);
    EXPECT_EQ(guide->page()->numberOfPages(), 4);
    EXPECT_FALSE(app.tap("立即登录"));
    showPage(3);
    EXPECT_EQ(guide->page()->currentPage(), 3);
    ASSERT_TRUE(skipButton());
    showPage(2);
    EXPECT_FALSE(app.tap("立即注册"));
}

TEST_F(LaunchPagesTest, TheDotFollowsThePageMostInView) {
    showPage(0);
    // 375 / 2 − 1 = 186.5 still shows mostly page 0, and 187.5 is exactly halfway, which already
    // counts as page 1.
    guide->scroller()->setContentOffset({W / 2 - 1, -20});
    EXPECT_EQ(guide->page()->currentPage(), 0);
    guide->scroller()->setContentOffset({W / 2, -20});
    EXPECT_EQ(guide->page()->currentPage(), 1);
}

TEST_F(LaunchPagesTest, TappingTheDotsScrollsToTheirPage) {
    const auto dots = guide->page()->frame();
    // Taps 5 points inside the right end of the dots, halfway down, while the guide is on page 0;
    // the scroller should then move one page, to x = W, with animation.
    app.tapAt({dots.origin.x + dots.size.width - 5, dots.origin.y + dots.size.height / 2});
    app.runUntilIdle();
    EXPECT_EQ(guide->scroller()->contentOffset().x, W);
    EXPECT_TRUE(guide->scroller()->lastContentOffsetAnimated());
}

TEST_F(LaunchPagesTest, LoginShowsTheBarAndComingBackHidesItAgain) {
    showPage(3);
    EXPECT_TRUE(app.tap("立即登录"));
    app.runUntilIdle();
    EXPECT_TRUE(app.visible<LoginProViewController>());
    EXPECT_FALSE(stack->isNavigationBarHidden());
    // An empty back title, so the pushed login screen's back button shows no text.
    EXPECT_EQ(guide->navigationItem().backBarButtonItem()->title(), "");
    EXPECT_EQ(stack->navigationBar().barTintColor(), platform::Color::black());

    // Popping without animation and then running until idle should leave the bar hidden again.
    stack->popViewController(false);
    app.runUntilIdle();
    EXPECT_TRUE(stack->isNavigationBarHidden());

    EXPECT_TRUE(app.tap("立即注册"));
    app.runUntilIdle();
    EXPECT_TRUE(app.visible<RegisterProViewController>());
}

TEST_F(LaunchPagesTest, SkippingPresentsATabShellWithTheLaunchGiftOverTheGuide) {
    showPage(3);
    ASSERT_TRUE(skipButton());
    EXPECT_TRUE(app.tap(*skipButton()));
    const auto presented = app.presentedControllers();
    ASSERT_EQ(presented.size(), 1u);
    auto shell = std::dynamic_pointer_cast<MainTabBarController>(presented[0]);
    ASSERT_TRUE(shell);
    EXPECT_TRUE(shell->isLaunch());
    // The shell is presented over the guide, so the guide stays as the stack's root.
    EXPECT_EQ(stack->viewControllers().front(), guide);  // the guide stays beneath
}

TEST(LaunchScreensTest, TheStoryboardLaunchStackHidesItsBarAndOpensTheOlderRegistration) {
    shelltest::ShellScope scope;
    auto launch = std::dynamic_pointer_cast<platform::NavigationController>(
        platform::Storyboard::named(kMainStoryboard)->instantiateViewControllerWithIdentifier("LaunchVC"));
    ASSERT_TRUE(launch);
    ASSERT_TRUE(std::dynamic_pointer_cast<LaunchViewController>(launch->viewControllers().front()));
    ScreenDriver app(scope.platform, launch);
    EXPECT_TRUE(launch->isNavigationBarHidden());
    EXPECT_FALSE(launch->navigationBar().isTranslucent());  // screens pushed later start below it
    EXPECT_TRUE(app.tap("立即注册"));
    EXPECT_TRUE(app.visible<RegisterViewController>());
}

TEST(LaunchScreensTest, TheLoggedOutPlaceholderOffersLoginAndRegistration) {
    shelltest::ShellScope other;
    auto placeholder =
        platform::Storyboard::named(kMainStoryboard)->instantiate<HoldLoginController>("HoldLoginController");
    auto stack = std::make_shared<platform::NavigationController>(placeholder);
    ScreenDriver holder(other.platform, stack);
    EXPECT_TRUE(holder.tap("登录"));
    EXPECT_TRUE(holder.visible<LoginProViewController>());
    stack->popViewController(false);
    holder.runUntilIdle();
    EXPECT_TRUE(holder.tap("注册"));
    EXPECT_TRUE(holder.visible<RegisterProViewController>());
}
