/*
 * Drives BaseViewController through a ScreenDriver that owns a navigation stack inside a
 * ShellScope. The tests check the background and status bar style a screen gets, and that leaving
 * a screen clears its spinner and text HUDs without touching the ones the arriving screen shows.
 * They also cover how titles, a scrolling subtitle and a right button are built. RecordScreen
 * counts taps on its button. SayingScreen raises a spinner on load or an error toast on appear, so
 * the timing of the leaving screen's cleanup can be checked against both.
 */
#include "Classes/common/BaseViewController.h"

#include <gtest/gtest.h>

#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/MarqueeLabel.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/TextHUD.h"
#include "support/ShellTestSupport.h"

using platform::testing::ScreenDriver;

namespace {

class RecordScreen : public BaseViewController {
public:
    // Target of the right navigation button, passed as a member pointer; saves counts how often a
    // tap reached it.
    void save() { ++saves; }
    int saves = 0;
};

// A screen that says something the moment it arrives: a spinner while its view loads, or a
// toast (a refusal that came back at once) when it is about to appear.
class SayingScreen : public BaseViewController {
public:
    enum class Says { SpinnerOnLoad, ToastOnAppear };
    explicit SayingScreen(Says says) : says_(says) {}
    // The base setup runs first, then the spinner and a text HUD on the first window go up as soon
    // as the view loads, during the push.
    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        if (says_ == Says::SpinnerOnLoad) {
            platform::ProgressHUD::showWithStatus("加载中");
            platform::TextHUD::showHUDAddedTo(*platform::Application::shared().firstWindow(), false);
        }
    }
    void viewWillAppear(bool animated) override {
        BaseViewController::viewWillAppear(animated);
        // The toast is shown in viewWillAppear, which comes before the leaving screen's
        // disappearance at the end of the push animation.
        if (says_ == Says::ToastOnAppear) platform::ProgressHUD::showErrorWithStatus("该债权已下架");
    }

private:
    Says says_;
};

}  // namespace

TEST(BaseViewControllerTest, LeavingAScreenTakesDownItsSpinnerAndTextHUDs) {
    shelltest::ShellScope scope;
    auto first = std::make_shared<BaseViewController>();
    auto stack = std::make_shared<platform::NavigationController>(first);
    ScreenDriver app(scope.platform, stack);
    // A plain BaseViewController gets the grouped-table background, and the stack shows a light
    // status bar for it.
    EXPECT_EQ(first->view()->backgroundColor(), platform::Color::groupTableViewBackground());
    EXPECT_EQ(stack->effectiveStatusBarStyle(), platform::StatusBarStyle::LightContent);

    platform::ProgressHUD::showWithStatus("加载中", platform::HUDMaskType::Black);
    platform::TextHUD::showHUDAddedTo(app.window(), false);
    // An unanimated push followed by runUntilIdle lets the first screen disappear; its cleanup
    // must remove both the spinner and the text HUD on the window.
    stack->pushViewController(std::make_shared<BaseViewController>(), false);
    app.runUntilIdle();
    EXPECT_FALSE(app.hud());
    EXPECT_TRUE(app.textHUDs().empty());
}

TEST(BaseViewControllerTest, LeavingTakesDownOnlyItsOwnSpinnerNeverTheArrivingScreensHUDs) {
    using platform::ProgressHUD;
    using Says = SayingScreen::Says;
    struct Case {
        Says says;
        ProgressHUD::Kind shown;
        size_t textHUDs;
    };
    // Each case expects exactly what the arriving screen itself raised: a spinner with one text
    // HUD, or an error toast with no text HUD.
    for (const Case& c : {Case{Says::SpinnerOnLoad, ProgressHUD::Kind::Spinner, 1},
                          Case{Says::ToastOnAppear, ProgressHUD::Kind::Error, 0}}) {
        shelltest::ShellScope scope;
        auto first = std::make_shared<BaseViewController>();
        auto stack = std::make_shared<platform::NavigationController>(first);
        ScreenDriver app(scope.platform, stack);
        // The leaving screen's own spinner is replaced by what the arriving one shows; the
        // leaving screen's disappearance comes after the push animation.
        ProgressHUD::showWithStatus("请稍候");
        stack->pushViewController(std::make_shared<SayingScreen>(c.says), true);
        // Time is advanced through the animated push so the leaving screen's disappearance has
        // run; whatever HUD remains must belong to the arriving screen.
        app.advance(std::chrono::milliseconds(400));
        // Streaming the case number into the message tells which of the two cases failed.
        ASSERT_TRUE(app.hud()) << int(c.says);
        EXPECT_EQ(app.hud()->kind, c.shown);
        EXPECT_EQ(app.textHUDs().size(), c.textHUDs);
    }
}

TEST(BaseViewControllerTest, NavigationTitlesAndTheRightButton) {
    shelltest::ShellScope scope;
    auto screen = std::make_shared<RecordScreen>();
    ScreenDriver app(scope.platform, std::make_shared<platform::NavigationController>(screen));

    // setTitleForNavigation installs the label as the item's title view and returns it, white at
    // 19 points and sized to its text.
    auto title = screen->setTitleForNavigation("我的投资");
    EXPECT_EQ(screen->navigationItem().titleView(), title);
    EXPECT_EQ(title->textColor(), platform::Color::white());
    EXPECT_EQ(title->font().pointSize(), 19);
    EXPECT_GT(title->frame().size.width, 0);
    EXPECT_TRUE(app.shows("我的投资"));

    // An empty title yields a label of zero width.
    auto empty = screen->setTitleForNavigation("");
    EXPECT_EQ(empty->frame().size.width, 0);

    // With a subtitle, the title becomes a 120 by 35 container with two subviews, and the
    // subtitle, the second one, sits 18 points down.
    auto pair = screen->setTitleForNavigation("资产", "总资产 1,000.00 元 · 昨日收益 1.23 元");
    EXPECT_EQ(pair->frame().size, (platform::Size{120, 35}));  // the bar places it
    ASSERT_EQ(pair->subviews().size(), 2u);
    EXPECT_EQ(pair->subviews()[1]->frame(), (platform::Rect{0, 18, 120, 20}));

    // The button calls the given member function on this screen, so tapping the text 保存 once
    // raises saves to 1.
    auto button = screen->setRightButtonForNavigation("保存", &RecordScreen::save);
    EXPECT_EQ(button->frame().size, (platform::Size{80, 30}));
    EXPECT_TRUE(app.tap("保存"));
    EXPECT_EQ(screen->saves, 1);
}

TEST(BaseViewControllerTest, ASubtitleScrollsOnlyWhenItDoesNotFit) {
    using platform::MarqueeLabel;
    shelltest::ShellScope scope;
    auto screen = std::make_shared<BaseViewController>();
    ScreenDriver app(scope.platform, std::make_shared<platform::NavigationController>(screen));
    // runUntilIdle lets layout run first; the subtitle is the container's second subview and must
    // be a MarqueeLabel.
    auto subtitleOf = [&app](const std::shared_ptr<platform::View>& title) {
        app.runUntilIdle();
        return std::dynamic_pointer_cast<MarqueeLabel>(title->subviews().at(1));
    };
    // Lists the marquee scroll animations currently registered with the platform's animation
    // registry.
    auto passes = [&scope] { return scope.platform.animations().named(MarqueeLabel::kScrollAnimation); };

    auto shortOne = subtitleOf(screen->setTitleForNavigation("资产", "昨日收益"));
    ASSERT_TRUE(shortOne);
    EXPECT_FALSE(shortOne->isScrolling());
    // A subtitle that fits never starts a scroll animation, even after five seconds.
    app.advance(std::chrono::seconds(5));
    EXPECT_TRUE(passes().empty());

    auto longOne = subtitleOf(
        screen->setTitleForNavigation("资产", "总资产 1,000.00 元 · 昨日收益 1.23 元 · 累计收益 88.00 元"));
    ASSERT_TRUE(longOne);
    EXPECT_TRUE(longOne->isScrolling());
    // The pause, then the scroll at 30 points a second.
    EXPECT_EQ(longOne->pauseInterval(), 0.6);
    EXPECT_EQ(longOne->scrollSpeed(), 30);
    // Right after the 0.6-second pause, exactly one scroll pass has started, with a positive
    // duration.
    app.advance(std::chrono::milliseconds(600));
    ASSERT_EQ(passes().size(), 1u);
    EXPECT_GT(passes()[0].duration, 0);
}
