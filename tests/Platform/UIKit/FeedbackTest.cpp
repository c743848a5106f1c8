/*
 * Checks ProgressHUD and Banner, which each keep one current display reached through static calls,
 * plus a history of what was shown. A new spinner, toast or banner replaces the current one.
 * Toasts and banners hide after a timer, while a spinner stays until it is dismissed. A HUD also
 * records the screen in front when it was shown, found through the tab and navigation containers,
 * and the dismiss calls take a HUD down only for a screen that is, or holds, that owner.
 */
#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Banner.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/TabBarController.h"

using namespace std::chrono_literals;
using platform::Banner;
using platform::HUDMaskType;
using platform::ProgressHUD;
using platform::testing::PlatformTestScope;

TEST(ProgressHUDTest, AToastReplacesTheSpinnerAndHidesItself) {
    PlatformTestScope scope;
    ProgressHUD::showWithStatus("登录中", HUDMaskType::Black);
    ASSERT_TRUE(ProgressHUD::isVisible());
    EXPECT_EQ(ProgressHUD::current()->kind, ProgressHUD::Kind::Spinner);
    EXPECT_EQ(ProgressHUD::current()->mask, HUDMaskType::Black);

    // An error toast replaces the spinner and drops its black mask.
    ProgressHUD::showErrorWithStatus("系统忙，请稍后再试");
    EXPECT_EQ(ProgressHUD::current()->kind, ProgressHUD::Kind::Error);
    EXPECT_EQ(ProgressHUD::current()->mask, HUDMaskType::None);
    // 1400 ms in, the toast is still up. Advancing by its own toastDuration takes it down, and the
    // history keeps both the spinner and the toast.
    scope.advance(1400ms);
    EXPECT_TRUE(ProgressHUD::isVisible());
    scope.advance(ProgressHUD::toastDuration("系统忙，请稍后再试"));
    EXPECT_FALSE(ProgressHUD::isVisible());
    EXPECT_EQ(ProgressHUD::history().size(), 2u);
}

TEST(ProgressHUDTest, ASpinnerStaysUntilDismissedAndAReplacedToastsTimerDoesNotHideIt) {
    PlatformTestScope scope;
    ProgressHUD::showSuccessWithStatus("注册成功");
    // The spinner replaces the success toast, and the toast's pending hide timer does not take the
    // spinner down.
    ProgressHUD::showWithStatus("加载中");
    scope.advance(10s);
    ASSERT_TRUE(ProgressHUD::isVisible());
    ProgressHUD::dismiss();
    EXPECT_FALSE(ProgressHUD::isVisible());
}

TEST(BannerTest, ANewBannerReplacesTheOldAndEachHidesItself) {
    PlatformTestScope scope;
    Banner::show(Banner::Style::Comfort, "", "网络不太好");
    Banner::show(Banner::Style::Success, "分享成功", "");
    ASSERT_NE(Banner::current(), nullptr);
    EXPECT_EQ(Banner::current()->title, "分享成功");
    // Six seconds is long enough for the second banner to hide itself; the history keeps both
    // banners.
    scope.advance(6s);
    EXPECT_EQ(Banner::current(), nullptr);
    EXPECT_EQ(Banner::history().size(), 2u);
}

namespace {

// A screen that shows a spinner while its view loads.
class SpinningScreen : public platform::ViewController {
public:
    // Shows a spinner from viewDidLoad, which runs as the screen is pushed, so this screen becomes
    // its owner.
    void viewDidLoad() override { ProgressHUD::showWithStatus("加载中"); }
};

}  // namespace

// A HUD belongs to the screen in front when it was shown, found down through the tab shell
// and the navigation stack; a screen takes down only what it (or a screen inside it) showed,
// never another screen's.
TEST(ProgressHUDTest, AScreenTakesDownOnlyWhatItShowed) {
    PlatformTestScope scope;
    auto first = std::make_shared<platform::ViewController>();
    auto stack = std::make_shared<platform::NavigationController>(first);
    auto tabs = std::make_shared<platform::TabBarController>();
    tabs->setViewControllers({stack, std::make_shared<platform::ViewController>()});
    platform::testing::ScreenDriver app(scope, tabs);

    ProgressHUD::showWithStatus("请稍候");
    // The screen in front is the top of the first tab's stack, which is first.
    EXPECT_EQ(ProgressHUD::current()->owner.lock(), first);
    // The second tab's controller neither is the owner nor holds it.
    ProgressHUD::dismissSpinnerShownBy(*tabs->viewControllers()[1]);
    EXPECT_TRUE(ProgressHUD::isVisible()) << "another tab's screen";
    ProgressHUD::dismissSpinnerShownBy(*stack);
    EXPECT_FALSE(ProgressHUD::isVisible()) << "the stack holds the screen that showed it";

    auto pushed = std::make_shared<SpinningScreen>();
    stack->pushViewController(pushed, true);
    EXPECT_EQ(ProgressHUD::current()->owner.lock(), pushed) << "in front from the moment it joins the stack";
    // first sits below pushed in the stack and does not contain it, so the spinner stays.
    ProgressHUD::dismissSpinnerShownBy(*first);
    EXPECT_TRUE(ProgressHUD::isVisible());

    ProgressHUD::showErrorWithStatus("该债权已下架");
    ProgressHUD::dismissSpinnerShownBy(*pushed);
    // dismissSpinnerShownBy leaves a toast alone, even for its owner. dismissShownBy removes it,
    // but only for the owner.
    EXPECT_TRUE(ProgressHUD::isVisible()) << "a toast stays its time";
    ProgressHUD::dismissShownBy(*first);
    EXPECT_TRUE(ProgressHUD::isVisible());
    ProgressHUD::dismissShownBy(*pushed);
    EXPECT_FALSE(ProgressHUD::isVisible()) << "unless its own screen takes everything it showed";
}
