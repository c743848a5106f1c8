/*
 * Paints a tab-bar shell, an alert over it and a status bar over a dark screen, then checks where
 * coloured ink lands against the views' frames. Each test gives a RenderScope's window a root view
 * controller and runs the platform until idle so that pending layout has finished. It then paints
 * the window to a QImage and looks for ink inside chosen regions. Ink boxes are compared with
 * RenderScope::frameOf rectangles, so both are taken in window points.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/AlertView.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationBar.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/TabBar.h"
#include "Platform/UIKit/TabBarController.h"
#include "Platform/UIKit/ViewController.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::RenderScope;

// Builds one tab: a titled screen inside its own navigation stack, whose tab bar item carries the
// same title and image. The selected image uses AlwaysOriginal so that it paints in its own
// colours, which the blue check in the first test depends on.
std::shared_ptr<platform::NavigationController> tab(const std::string& title, const std::string& image,
                                                    const std::string& selectedImage,
                                                    const platform::Color& background) {
    auto screen = std::make_shared<platform::ViewController>();
    screen->setTitle(title);
    screen->view()->setBackgroundColor(background);
    auto stack = std::make_shared<platform::NavigationController>(screen);
    stack->setTabBarItem(std::make_shared<platform::TabBarItem>(title, platform::Image::named(image)));
    stack->tabBarItem()->setSelectedImage(
        platform::Image::named(selectedImage)
            .withRenderingMode(platform::ImageRenderingMode::AlwaysOriginal));
    return stack;
}

// The three-tab shell: each tab a navigation stack with its bar; the bars' titles and the
// tab bar's items show where the bars lay them out.
class ShellPaintTest : public ::testing::Test {
protected:
    // The order matters: the tabs are set, the shell becomes the window's root and the window is
    // shown, and only then does runUntilIdle settle the first layout that the tests read frames
    // from.
    void SetUp() override {
        shell = std::make_shared<platform::TabBarController>();
        shell->setViewControllers({tab("首页", "sy_2", "sy", platform::Color::white()),
                                   tab("理财", "lc_2", "lc", platform::Color::white()),
                                   tab("我的", "wd_2", "wd", platform::Color::white())});
        scope.window->setRootViewController(shell);
        scope.window->makeKeyAndVisible();
        scope.platform.runUntilIdle();
    }

    RenderScope scope;
    std::shared_ptr<platform::TabBarController> shell;
};

TEST_F(ShellPaintTest, NavigationBarTitleAndTabItemsShowInTheirBars) {
    // Running until idle after the selection lets the second stack become selectedViewController
    // and be the one painted.
    shell->setSelectedIndex(1);
    scope.platform.runUntilIdle();
    const QImage image = scope.paint();

    // The static_cast holds only because tab() wraps every screen in a NavigationController.
    auto& stack = static_cast<platform::NavigationController&>(*shell->selectedViewController());
    const auto title = stack.navigationBar().titleLabel();
    ASSERT_EQ(title->text(), "理财");
    const QRectF titleFrame = RenderScope::frameOf(*title);
    const auto titleInk =
        render::testing::inkBox(image, render::testing::darkInk, RenderScope::frameOf(stack.navigationBar()));
    ASSERT_TRUE(titleInk.has_value());
    // Growing the frame by one point on each side lets anti-aliased edge pixels still fall inside
    // it.
    EXPECT_TRUE(titleFrame.adjusted(-1, -1, 1, 1).contains(*titleInk));
    EXPECT_NEAR(titleInk->center().x(), 187.5, 2);

    // Three items; the chosen one in its own (blue) image and the tint, the others grey.
    const auto& buttons = shell->tabBar().buttons();
    ASSERT_EQ(buttons.size(), 3u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const QRectF frame = RenderScope::frameOf(*buttons[i]);
        // Only index 1 may hold bluish ink; bluish ink under any other button fails the check.
        const bool blue = render::testing::inkBox(image, render::testing::bluish, frame).has_value();
        EXPECT_EQ(blue, i == 1) << "tab " << i;
        const QRectF label = RenderScope::frameOf(*buttons[i]->titleLabel());
        // A red value below 200 accepts both grey and blue titles, so this check only asks whether
        // each title painted at all.
        EXPECT_TRUE(render::testing::inkBox(
                        image, [](QColor c) { return c.red() < 200; }, label)
                        .has_value())
            << i;
    }
}

TEST_F(ShellPaintTest, AnAlertShowsOverTheShellWithItsTitleAndButtons) {
    auto alert = std::make_shared<platform::AlertView>("提示", "确定退出登录吗？");
    alert->addButton("取消", platform::AlertActionStyle::Cancel);
    alert->addButton("确定");
    alert->show();
    scope.platform.runUntilIdle();
    ASSERT_TRUE(alert->isVisible());
    const QImage image = scope.paint();

    // The cover dims the white screen; the alert's box in the middle stays light.
    EXPECT_LT(image.pixelColor(20, 20).red(), 200);
    const auto cancel = alert->buttonView(0);
    ASSERT_NE(cancel, nullptr);
    const QRectF cancelFrame = RenderScope::frameOf(*cancel);
    // The predicate accepts dark text or bluish text, so the cancel title passes in either style
    // as long as it lies within the button's frame.
    const auto ink = render::testing::inkBox(
        image, [](QColor c) { return c.red() < 150 || c.blue() - c.red() > 60; }, cancelFrame);
    ASSERT_TRUE(ink.has_value());
    EXPECT_TRUE(cancelFrame.contains(*ink));
}

}  // namespace

namespace {

// Requests LightContent so that the status bar text must paint light over the black view.
class DarkScreen : public platform::ViewController {
public:
    platform::StatusBarStyle preferredStatusBarStyle() const override {
        return platform::StatusBarStyle::LightContent;
    }
};

TEST(StatusBarPaintTest, TheTimeIsWrittenInTheStyleTheScreenAsksFor) {
    RenderScope scope;
    auto dark = std::make_shared<DarkScreen>();
    dark->view()->setBackgroundColor(platform::Color::black());
    scope.window->setRootViewController(dark);
    scope.platform.runUntilIdle();
    auto light = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; };
    // Searches a strip 75 points wide and 20 high at the top of the window for near-white pixels;
    // the time must be centred near x 187.5 and end above y 20.
    const auto time = render::testing::inkBox(scope.paint(), light, QRectF(150, 0, 75, 20));
    ASSERT_TRUE(time.has_value());
    EXPECT_NEAR(time->center().x(), 187.5, 3);
    EXPECT_LT(time->bottom(), 20);
}

}  // namespace
