// A spinner belongs to the screen in front when it was shown, and goes as soon as that screen
// leaves the front, whatever takes it there; the screen need not do anything for it. Toasts stay
// their time, and what the screen now in front shows stays.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/TabBarController.h"
#include "Platform/UIKit/TextHUD.h"

using namespace std::chrono_literals;
using platform::NavigationController;
using platform::ProgressHUD;
using platform::TabBarController;
using platform::TextHUD;
using platform::ViewController;
using platform::testing::PlatformTestScope;
using platform::testing::ScreenDriver;

namespace {

// A screen that shows what it is told to as its view loads: another screen's own HUD.
class ShowingScreen : public ViewController {
public:
    explicit ShowingScreen(std::function<void()> show = {}) : show_(std::move(show)) {}
    void viewDidLoad() override {
        if (show_) show_();
    }

private:
    std::function<void()> show_;
};

// A window text HUD, as the app's loading indicators and request spinners show it.
std::shared_ptr<TextHUD> windowHUD(ScreenDriver& app, TextHUD::Mode mode, const std::string& text) {
    auto hud = TextHUD::showHUDAddedTo(app.window(), false);
    hud->setMode(mode);
    hud->setDetailsLabelText(text);
    return hud;
}

// The user's screen `spinning` on the first tab's stack of a tab shell.
class SpinnerLeavesWithItsScreenTest : public ::testing::Test {
protected:
    SpinnerLeavesWithItsScreenTest()
        : root(std::make_shared<ViewController>()),
          spinning(std::make_shared<ViewController>()),
          stack(std::make_shared<NavigationController>(root)),
          tabs(std::make_shared<TabBarController>()),
          app(scope, tabs) {
        tabs->setViewControllers({stack, std::make_shared<ViewController>()});
        stack->pushViewController(spinning, false);
        app.runUntilIdle();
    }

    // The user's screen shows both kinds of spinner.
    void spin() {
        ProgressHUD::showWithStatus("请稍后");
        windowHUD(app, TextHUD::Mode::Indeterminate, "加载中...");
        ASSERT_EQ(app.spinners(), (std::vector<std::string>{"请稍后", "加载中..."}));
    }

    PlatformTestScope scope;
    std::shared_ptr<ViewController> root;
    std::shared_ptr<ViewController> spinning;
    std::shared_ptr<NavigationController> stack;
    std::shared_ptr<TabBarController> tabs;
    ScreenDriver app;
};

TEST_F(SpinnerLeavesWithItsScreenTest, EveryWayOutOfTheFrontTakesItsSpinnersWithIt) {
    const struct {
        const char* name;
        std::function<void()> leave;
    } ways[] = {
        {"popped", [this] { stack->popViewController(true); }},
        {"a page pushed over it",
         [this] { stack->pushViewController(std::make_shared<ViewController>(), true); }},
        {"a page presented over it",
         [this] { tabs->presentViewController(std::make_shared<ViewController>(), true); }},
        {"another tab chosen", [this] { tabs->setSelectedIndex(1); }},
        {"its stack replaced", [this] { stack->setViewControllers({std::make_shared<ViewController>()}); }},
        {"the window's root replaced",
         [this] { app.window().setRootViewController(std::make_shared<ViewController>()); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way starts from the screen in front again.
        tabs->dismissViewController(false);
        if (app.window().rootViewController() != tabs) app.window().setRootViewController(tabs);
        tabs->setSelectedIndex(0);
        stack->setViewControllers({root, spinning});
        app.runUntilIdle();
        ASSERT_NO_FATAL_FAILURE(spin());

        way.leave();
        app.advance(1s);
        EXPECT_TRUE(app.spinners().empty()) << ::testing::PrintToString(app.spinners());
        ProgressHUD::dismiss();
    }
}

TEST_F(SpinnerLeavesWithItsScreenTest, ItsToastsAndTheNextScreensSpinnersStay) {
    // A toast said just before the screen goes stays its time.
    ProgressHUD::showSuccessWithStatus("设置成功");
    windowHUD(app, TextHUD::Mode::Text, "已复制");
    stack->popViewController(true);
    app.advance(500ms);
    ASSERT_TRUE(app.hud());
    EXPECT_EQ(app.hud()->status, "设置成功");
    EXPECT_EQ(app.textHUDs().size(), 1u);

    // The screen pushed over it shows its own spinners as it loads: the covered screen's going
    // out of the front leaves them.
    auto next = std::make_shared<ShowingScreen>([this] {
        ProgressHUD::showWithStatus("加载中");
        windowHUD(app, TextHUD::Mode::Indeterminate, "请稍后");
    });
    stack->pushViewController(next, true);
    app.advance(1s);
    EXPECT_EQ(app.spinners(), (std::vector<std::string>{"加载中", "请稍后"}));
}

// A screen covered by another's presentation has left the front; the unlock over everything is
// such a presentation.
TEST_F(SpinnerLeavesWithItsScreenTest, ASpinnerShownUnderAPresentedPageIsThatPagesOwn) {
    auto cover = std::make_shared<ViewController>();
    tabs->presentViewController(cover, false);
    ProgressHUD::showWithStatus("请稍后");
    EXPECT_EQ(ProgressHUD::current()->owner.lock(), cover);
    tabs->dismissViewController(false);
    EXPECT_TRUE(app.spinners().empty());
}

}  // namespace
