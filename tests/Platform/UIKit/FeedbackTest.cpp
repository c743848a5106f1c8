#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Banner.h"
#include "Platform/UIKit/ProgressHUD.h"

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

    ProgressHUD::showErrorWithStatus("系统忙，请稍后再试");
    EXPECT_EQ(ProgressHUD::current()->kind, ProgressHUD::Kind::Error);
    EXPECT_EQ(ProgressHUD::current()->mask, HUDMaskType::None);
    scope.advance(1400ms);
    EXPECT_TRUE(ProgressHUD::isVisible());
    scope.advance(ProgressHUD::toastDuration("系统忙，请稍后再试"));
    EXPECT_FALSE(ProgressHUD::isVisible());
    EXPECT_EQ(ProgressHUD::history().size(), 2u);
}

TEST(ProgressHUDTest, ASpinnerStaysUntilDismissedAndAReplacedToastsTimerDoesNotHideIt) {
    PlatformTestScope scope;
    ProgressHUD::showSuccessWithStatus("注册成功");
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
    scope.advance(6s);
    EXPECT_EQ(Banner::current(), nullptr);
    EXPECT_EQ(Banner::history().size(), 2u);
}
