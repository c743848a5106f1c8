// A cold start of the app against the local Sandbox: the real HTTP client over checked TLS.
#include <gtest/gtest.h>

#include "Classes/claim/ProductDetailController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/LaunchProViewController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ViewSearch.h"
#include "support/AppStart.h"
#include "support/LiveSandbox.h"

namespace {

// Scenes are registered before each test so startApp can build the launch pages; the scope's
// defaults are where the live app's stored values are read back.
class AppDelegateSandboxTest : public ::testing::Test {
protected:
    AppDelegateSandboxTest() { registerStoryboardScenes(); }

    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
};

}  // namespace

TEST_F(AppDelegateSandboxTest, AColdStartShowsTheGuideAndSkippingEndsOnTheShellWithTheLaunchGift) {
    const auto delegate = testsupport::startApp();

    auto window = delegate->window();
    auto launch = std::dynamic_pointer_cast<platform::NavigationController>(window->rootViewController());
    ASSERT_TRUE(launch);
    auto guide = std::dynamic_pointer_cast<LaunchProViewController>(launch->viewControllers().front());
    ASSERT_TRUE(guide);
    // pumpUntil runs the loop until the live token answer has been stored, so the anonymous token
    // is in place before the guide is left.
    ASSERT_TRUE(
        live.pumpUntil([&] { return scope.defaults().objectForKey(SessionKey::defauleToken).has_value(); }));
    EXPECT_FALSE(scope.defaults().stringForKey(SessionKey::defauleToken).empty());

    // The user swipes to the last page and skips.
    guide->scroller()->setContentOffset({3 * window->frame().size.width, -20});
    window->layoutAndDisplayIfNeeded();
    std::shared_ptr<platform::Button> skip;
    for (const auto& view : guide->scroller()->subviews()) {
        auto button = std::dynamic_pointer_cast<platform::Button>(view);
        // The skip button is told apart from the other subviews by its background image name.
        if (button && button->currentBackgroundImage().name() == "tiaoguo") skip = button;
    }
    ASSERT_TRUE(skip);
    // The tap goes to the button's centre in window coordinates, so hit-testing picks it as a
    // user's tap would.
    const auto frame = skip->convertRectToView(skip->bounds(), window.get());
    window->tap({frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2});
    platform::RunLoop::main().runUntilIdle();

    // The shell is looked for as the window's top presented controller.
    auto shell = std::dynamic_pointer_cast<MainTabBarController>(window->topPresentedViewController());
    ASSERT_TRUE(shell);
    // The overlay is waited for by pumping, not checked at once.
    ASSERT_TRUE(live.pumpUntil([&] { return shell->overlay() != nullptr; }));
    EXPECT_FALSE(shell->overlay()->isHidden());
    bool giftShown = false;
    for (const auto& view : shell->overlay()->subviews()) {
        if (auto label = std::dynamic_pointer_cast<platform::Label>(view)) {
            giftShown |= label->text() == "2000元体验金＋1.5％加息券";
        }
    }
    EXPECT_TRUE(giftShown);
}

// A push payload of type 3, handled while the app is in the background, opens the detail page
// of the claim it names, loaded from the server.
TEST_F(AppDelegateSandboxTest, APushedClaimOpensItsDetailPageLoadedFromTheServer) {
    const auto delegate = testsupport::startApp();
    auto& application = platform::Application::shared();
    ASSERT_TRUE(
        live.pumpUntil([&] { return scope.defaults().objectForKey(SessionKey::defauleToken).has_value(); }));
    application.enterBackground();

    // The objectId is a number here; the detail page is already on the launch stack right after
    // the call, before any answer has arrived.
    delegate->dealWithNotifi_userInfo(platform::Value{{"evtType", 3}, {"objectId", 1003}});
    auto launch =
        std::dynamic_pointer_cast<platform::NavigationController>(delegate->window()->rootViewController());
    ASSERT_TRUE(launch);
    ASSERT_TRUE(std::dynamic_pointer_cast<ProductDetailController>(launch->topViewController()));

    // Back in the app, the page names the claim the server sent for that id.
    application.enterForeground();
    const auto shows = [&](const std::string& text) {
        for (const auto& view : platform::showingViews(*delegate->window())) {
            for (const auto& shown : platform::shownTexts(*view)) {
                if (shown == text) return true;
            }
        }
        return false;
    };
    // Waits until the server's answer fills the page; the code and name shown come from the
    // sandbox's claim for id 1003.
    ASSERT_TRUE(live.pumpUntil([&] { return shows("( JJ20261201003 )"); }));
    EXPECT_TRUE(shows("聚财鲸·6个月"));
    const auto asked = live.server().requests("claim/detail.htm");
    ASSERT_FALSE(asked.empty());
    // The request carries the id as text, although the payload gave a number.
    EXPECT_EQ(asked.back().param("id"), "1003");
}
