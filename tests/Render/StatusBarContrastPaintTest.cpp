// The status bar's clock and battery can be made out (3:1 at least) on the screens that lay
// their own pictures or a dimming cover under them.
#include <gtest/gtest.h>

#include "Classes/session/SessionKeys.h"
#include "Classes/shell/LaunchProViewController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/UIKit/AlertView.h"
#include "Platform/UIKit/CycleScrollView.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ViewSearch.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::installClientTestConfig;
using render::testing::RenderScope;
using render::testing::statusBarContrast;

// Every guide page, and the first one under the notification question the app asks at its
// first start, which dims it further.
TEST(StatusBarContrastPaintTest, TheClockReadsOnEveryGuidePage) {
    RenderScope scope;
    auto guide = std::make_shared<LaunchProViewController>();
    scope.window->setRootViewController(std::make_shared<platform::NavigationController>(guide));
    scope.platform.runUntilIdle();
    for (int page = LaunchProViewController::kPageCount - 1; page >= 0; --page) {
        SCOPED_TRACE(page);
        guide->scroller()->setContentOffset({page * 375.0, guide->scroller()->contentOffset().y});
        scope.platform.runUntilIdle();
        EXPECT_GE(statusBarContrast(scope.paint()), 3.0);
    }

    auto question = std::make_shared<platform::AlertView>("\"鲸鲸客\"想给您发送推送通知",
                                                          "\"通知\"可能包括提醒、声音和图标。");
    question->addButton("不允许", platform::AlertActionStyle::Cancel);
    question->addButton("好");
    question->show();
    scope.platform.runUntilIdle();
    ASSERT_TRUE(question->isVisible());
    EXPECT_GE(statusBarContrast(scope.paint()), 3.0) << "under the question";
}

// The launch gift dims the whole home page, a blue banner at its top, status bar included; once
// closed, the home page shows the status bar its own way again.
TEST(StatusBarContrastPaintTest, TheClockReadsOverTheLaunchGift) {
    RenderScope scope;
    installClientTestConfig();
    registerStoryboardScenes();
    scope.platform.defaults().setObject(platform::Value("anon-token"), SessionKey::defauleToken);
    scope.platform.http().respond(
        GiftOverlay::kPromotionPath,
        platform::FakeHttpClient::Answer::ok(
            R"({"success":1,"msg":{"isOver":0,"payCouponValue":2000,"incInterestValue":"1.5"}})"));
    auto shell = std::make_shared<MainTabBarController>();
    shell->setIsLaunch(true);
    scope.window->setRootViewController(shell);
    scope.platform.runUntilIdle();
    ASSERT_TRUE(shell->overlay() && !shell->overlay()->isHidden());
    // A banner in the brand's blue, as the demo's are.
    for (const auto& view : platform::showingViews(*scope.window)) {
        if (auto banners = std::dynamic_pointer_cast<platform::CycleScrollView>(view))
            banners->setPlaceholderImage(platform::Image::named("nav_bar"));
    }
    EXPECT_GE(statusBarContrast(scope.paint()), 3.0) << "over the gift";
    EXPECT_EQ(scope.window->statusBarStyle(), platform::StatusBarStyle::LightContent);

    shell->backBtnClick();
    EXPECT_GE(statusBarContrast(scope.paint()), 3.0) << "on the banner";
    EXPECT_EQ(scope.window->statusBarStyle(), platform::StatusBarStyle::Default) << "the home page's own";
}

}  // namespace
