/*
 * Checks the overlay HUD that ScreenDriver and TextHUD put over a window or view. A text-only HUD
 * hides after its delay and then leaves its superview once its fade ends. Spinner HUDs stack up
 * and block taps on the screen beneath until hideAllHUDsForView removes them. A later show cancels
 * a pending delayed hide. Counter supplies the tappable button whose count shows whether a tap got
 * through.
 */
#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/ActivityIndicator.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/TextHUD.h"

using namespace std::chrono_literals;

namespace {

// A screen with one button that counts its taps.
class Counter : public platform::ViewController {
public:
    // Counts TouchUpInside actions, so a test can tell whether a tap got past a HUD to the button.
    int taps = 0;
    void viewDidLoad() override {
        // The frame puts the button under its title for ScreenDriver::tap, which finds it by that
        // title.
        auto button = std::make_shared<platform::Button>(platform::Rect{20, 300, 335, 50});
        button->setTitle("登录");
        button->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control&) { ++taps; });
        view()->addSubview(button);
    }
};

}  // namespace

TEST(TextHUDTest, ATextOnlyHUDHidesItselfAfterItsDelayAndThenLeavesTheView) {
    platform::testing::PlatformTestScope scope;
    platform::testing::ScreenDriver app(scope, std::make_shared<Counter>());
    auto window = platform::Application::shared().firstWindow();
    ASSERT_EQ(window, app.windowPtr());

    auto hud = platform::TextHUD::showHUDAddedTo(*window, true);
    hud->setMode(platform::TextHUD::Mode::Text);
    hud->setLabelText("请输入正确的手机号");
    // The hide is due 1200 ms from now. At 1190 ms the HUD still shows; at 1200 ms it stops
    // showing and its text is gone at once. It stays in the view tree for the 300 ms fade after
    // that.
    hud->hide(true, 1200ms);
    app.advance(1190ms);
    EXPECT_TRUE(hud->isShowing());
    EXPECT_TRUE(app.shows("请输入正确的手机号"));
    app.advance(10ms);
    EXPECT_FALSE(hud->isShowing());
    EXPECT_FALSE(app.shows("请输入正确的手机号"));  // faded out at once
    EXPECT_TRUE(app.textHUDs().empty());
    app.advance(300ms);
    // 1200 + 300 ms: the fade has ended and the HUD has left its superview.
    EXPECT_EQ(hud->superview(), nullptr);
}

TEST(TextHUDTest, ASpinnerHUDStaysUntilHiddenAndBlocksTapsBeneathIt) {
    platform::testing::PlatformTestScope scope;
    auto screen = std::make_shared<Counter>();
    platform::testing::ScreenDriver app(scope, screen);

    for (const char* text : {"加载中...", "提交中"}) {
        auto hud = platform::TextHUD::showHUDAddedTo(app.window(), true);
        hud->setDetailsLabelText(text);
    }
    // Sixty seconds pass with no hide called, yet both HUDs stay up.
    app.advance(60s);
    ASSERT_EQ(app.textHUDs().size(), 2u);
    // HUDForView returns the HUD added last, not the first one.
    EXPECT_EQ(platform::TextHUD::HUDForView(app.window())->detailsLabelText(), "提交中");
    EXPECT_TRUE(app.textHUDs().front()->indicator()->isAnimating());
    // The HUDs cover the button, so the tap is not delivered and the count stays 0.
    EXPECT_FALSE(app.tap("登录"));
    EXPECT_EQ(screen->taps, 0);

    // Returns how many HUDs it removed; here both.
    EXPECT_EQ(platform::TextHUD::hideAllHUDsForView(app.window(), true), 2u);
    EXPECT_TRUE(app.textHUDs().empty());
    EXPECT_TRUE(app.tap("登录"));
    EXPECT_EQ(screen->taps, 1);
}

TEST(TextHUDTest, ShowingAgainBeforeTheDelayKeepsTheHUDUp) {
    platform::testing::PlatformTestScope scope;
    auto view = std::make_shared<platform::View>(platform::Rect{0, 0, 375, 667});
    // Shown on a bare view without animation, so nothing waits on a fade.
    auto hud = platform::TextHUD::showHUDAddedTo(*view, false);
    hud->hide(false, 1200ms);
    hud->show(false);  // a later show cancels the pending hide
    scope.advance(5s);
    EXPECT_TRUE(hud->isShowing());
    // The HUD fills the bounds of the view it was added to.
    EXPECT_EQ(hud->frame(), view->bounds());
    hud->hide(false);
    EXPECT_EQ(hud->superview(), nullptr);  // no fade to wait for
}
