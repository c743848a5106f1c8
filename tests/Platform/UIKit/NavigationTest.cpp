#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ControllerTestSupport.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/LabelFitting.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "Platform/UIKit/TabBarController.h"
#include "Platform/UIKit/Window.h"

using namespace std::chrono_literals;

namespace {

std::shared_ptr<platform::ViewController> titled(const std::string& title) {
    auto controller = std::make_shared<platform::ViewController>();
    controller->setTitle(title);
    return controller;
}

class Detail : public platform::ViewController {};

class LightScreen : public platform::ViewController {
public:
    platform::StatusBarStyle preferredStatusBarStyle() const override {
        return platform::StatusBarStyle::LightContent;
    }
};

// A shell that lays a dark cover of its own over the whole screen and says the status bar's
// style itself while the cover shows.
class CoveringShell : public platform::TabBarController {
public:
    bool covered = false;
    std::shared_ptr<platform::ViewController> childViewControllerForStatusBarStyle() const override {
        return covered ? nullptr : TabBarController::childViewControllerForStatusBarStyle();
    }
    platform::StatusBarStyle preferredStatusBarStyle() const override {
        return covered ? platform::StatusBarStyle::LightContent : platform::StatusBarStyle::Default;
    }
};

}  // namespace

TEST(NavigationTest, AContainerMayDecideTheStatusBarWhileTheScreenInFrontStaysItsChild) {
    platform::testing::PlatformTestScope scope;
    auto home = titled("首页");
    auto shell = std::make_shared<CoveringShell>();
    shell->addChildViewController(std::make_shared<platform::NavigationController>(home));
    platform::testing::ScreenDriver app(scope, shell);
    EXPECT_EQ(app.window().statusBarStyle(), platform::StatusBarStyle::Default);

    shell->covered = true;
    EXPECT_EQ(app.window().statusBarStyle(), platform::StatusBarStyle::LightContent);
    // The screen in front, which owns the HUDs put up meanwhile, is still the tab's own.
    EXPECT_EQ(app.window().frontViewController(), home);

    shell->covered = false;
    EXPECT_EQ(app.window().statusBarStyle(), platform::StatusBarStyle::Default);
}

TEST(NavigationTest, APresentationFromBeneathLandsOnTheTopMostPresentedController) {
    platform::testing::PlatformTestScope scope;
    auto account = titled("我的");
    auto shell = std::make_shared<platform::TabBarController>();
    shell->addChildViewController(std::make_shared<platform::NavigationController>(account));
    platform::testing::ScreenDriver app(scope, shell);

    // Every way back to the shell presents a new one over whatever shows; none is dismissed.
    auto second = std::make_shared<platform::TabBarController>();
    second->addChildViewController(std::make_shared<platform::NavigationController>(titled("首页")));
    account->presentViewController(second, false);
    auto third = std::make_shared<platform::TabBarController>();
    third->addChildViewController(std::make_shared<platform::NavigationController>(titled("理财")));
    account->presentViewController(third, false);  // the old stack beneath presents again

    EXPECT_EQ(app.presentedControllers(),
              (std::vector<std::shared_ptr<platform::ViewController>>{second, third}));
    EXPECT_EQ(third->presentingViewController(), second);
    EXPECT_EQ(app.visibleViewController()->title(), "理财");
    EXPECT_EQ(third->view()->window(), app.windowPtr());
    EXPECT_EQ(second->viewIfLoaded()->window(), nullptr);  // covered screens leave the window
    EXPECT_EQ(shell->viewIfLoaded()->window(), nullptr);

    // A controller already presented or inside a container cannot be presented again.
    account->presentViewController(second, false);
    account->presentViewController(account, false);
    EXPECT_EQ(app.presentedControllers().size(), 2u);

    // Dismissing from the bottom takes every presented screen away at once.
    shell->dismissViewController(false);
    EXPECT_TRUE(app.presentedControllers().empty());
    EXPECT_EQ(app.visibleViewController(), account);
    EXPECT_TRUE(account->isOnScreen());
}

TEST(NavigationTest, AScreenThatHidesTheBottomBarHidesTheTabBarUntilItIsPopped) {
    platform::testing::PlatformTestScope scope;
    auto stack = std::make_shared<platform::NavigationController>(titled("首页"));
    auto shell = std::make_shared<platform::TabBarController>();
    shell->addChildViewController(stack);
    shell->tabBar().setTranslucent(false);
    platform::testing::ScreenDriver app(scope, shell);
    EXPECT_TRUE(shell->isTabBarShown());
    EXPECT_EQ(stack->view()->frame().height(), 667 - platform::TabBar::kHeight);

    auto detail = std::make_shared<Detail>();
    detail->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(detail, true);
    EXPECT_TRUE(shell->tabBar().isHidden());
    EXPECT_EQ(stack->view()->frame().height(), 667);
    stack->pushViewController(titled("结果"), true);  // one above it keeps the bar hidden
    app.advance(1s);
    EXPECT_TRUE(shell->tabBar().isHidden());
    EXPECT_EQ(stack->firstViewControllerOfClass<Detail>(), detail);

    EXPECT_EQ(app.window().statusBarStyle(), platform::StatusBarStyle::Default);
    stack->pushViewController(std::make_shared<LightScreen>(), false);  // the top screen decides
    EXPECT_EQ(app.window().statusBarStyle(), platform::StatusBarStyle::LightContent);

    stack->popToRootViewController(true);
    EXPECT_FALSE(shell->tabBar().isHidden());
    EXPECT_EQ(app.findAll<platform::TabBarButton>().size(), 1u);
}

TEST(NavigationTest, TheBarShowsTheTopItemAndItsBackButtonPopsThroughATap) {
    platform::testing::PlatformTestScope scope;
    auto home = titled("首页");
    home->navigationItem().setBackBarButtonItem(std::make_shared<platform::BarButtonItem>(""));
    auto stack = std::make_shared<platform::NavigationController>(home);
    stack->navigationBar().setTranslucent(false);
    platform::testing::ScreenDriver app(scope, stack);
    EXPECT_EQ(stack->navigationBar().backButton(), nullptr);

    auto record = titled("交易记录");
    int refreshed = 0;
    record->navigationItem().setRightBarButtonItem(std::make_shared<platform::BarButtonItem>(
        "刷新", platform::BarButtonItem::Style::Plain, [&] { ++refreshed; }));
    stack->pushViewController(record, false);
    EXPECT_EQ(record->view()->frame(), (platform::Rect{0, 64, 375, 667 - 64}));  // below an opaque bar

    ASSERT_NE(stack->navigationBar().backButton(), nullptr);
    EXPECT_EQ(stack->navigationBar().backButton()->currentTitle(),
              "");  // the item below asked for a bare arrow
    EXPECT_TRUE(app.shows("交易记录"));
    EXPECT_TRUE(app.tap("刷新"));
    EXPECT_EQ(refreshed, 1);

    EXPECT_TRUE(app.tap(*stack->navigationBar().backButton()));
    app.advance(1s);
    EXPECT_EQ(stack->viewControllers().size(), 1u);
    EXPECT_FALSE(app.shows("交易记录"));

    // A left item takes the back button's place; a hidden bar gives the whole screen.
    stack->pushViewController(record, false);
    record->navigationItem().setLeftBarButtonItem(std::make_shared<platform::BarButtonItem>("关闭"));
    EXPECT_EQ(stack->navigationBar().backButton(), nullptr);
    stack->setNavigationBarHidden(true);
    EXPECT_EQ(record->view()->frame(), (platform::Rect{0, 0, 375, 667}));
}

TEST(NavigationTest, PoppingToAControllerThatIsNotOnTheStackChangesNothing) {
    platform::testing::PlatformTestScope scope;
    auto root = titled("A");
    auto stack = std::make_shared<platform::NavigationController>(root);
    platform::testing::ScreenDriver app(scope, stack);
    auto b = titled("B");
    stack->pushViewController(b, false);
    stack->pushViewController(b, false);  // already on the stack
    EXPECT_EQ(stack->viewControllers().size(), 2u);
    EXPECT_TRUE(stack->popToViewController(*titled("X"), false).empty());
    EXPECT_EQ(stack->popToRootViewController(false),
              (std::vector<std::shared_ptr<platform::ViewController>>{b}));
    EXPECT_EQ(stack->popViewController(false), nullptr);  // the root stays
    EXPECT_EQ(b->parentViewController(), nullptr);
    EXPECT_EQ(b->navigationController(), nullptr);
}

TEST(NavigationTest, TheTabBarAsksItsDelegateOnlyForTheUsersTaps) {
    struct Guard : platform::TabBarControllerDelegate {
        bool allow = false;
        std::vector<std::string> told;
        bool shouldSelectViewController(platform::TabBarController&, platform::ViewController& c) override {
            told.push_back("should " + c.tabBarItem()->title());
            return allow;
        }
        void didSelectViewController(platform::TabBarController&, platform::ViewController& c) override {
            told.push_back("did " + c.tabBarItem()->title());
        }
    };
    platform::testing::PlatformTestScope scope;
    auto guard = std::make_shared<Guard>();
    auto shell = std::make_shared<platform::TabBarController>();
    shell->addChildViewController(std::make_shared<platform::NavigationController>(titled("首页")));
    shell->addChildViewController(std::make_shared<platform::NavigationController>(titled("理财")));
    shell->setDelegate(guard);
    platform::testing::ScreenDriver app(scope, shell);

    EXPECT_TRUE(app.tap("理财"));  // the tab's title in the bar
    EXPECT_EQ(shell->selectedIndex(), 0u);
    guard->allow = true;
    EXPECT_TRUE(app.tap("理财"));
    EXPECT_EQ(shell->selectedIndex(), 1u);
    shell->setSelectedIndex(0);  // in code: nobody is asked
    EXPECT_EQ(guard->told, (std::vector<std::string>{"should 理财", "should 理财", "did 理财"}));
}

// A screen that takes the root's place on a tab's stack (a login in place of an account page)
// brings no tab item the bar knows: the tab keeps the item its first root was given, and is
// highlighted whenever it is chosen.
TEST(NavigationTest, ATabWhoseRootWasReplacedIsStillHighlightedWhenChosen) {
    platform::testing::PlatformTestScope scope;
    auto shell = std::make_shared<platform::TabBarController>();
    shell->addChildViewController(std::make_shared<platform::NavigationController>(titled("首页")));
    auto mine = std::make_shared<platform::NavigationController>(titled("我的"));
    shell->addChildViewController(mine);
    platform::testing::ScreenDriver app(scope, shell);
    EXPECT_TRUE(app.tap("我的"));

    mine->pushViewController(titled("账户中心"), false);
    mine->setViewControllers({titled("登录")}, false);
    EXPECT_TRUE(app.tap("首页"));
    EXPECT_TRUE(app.tap("我的"));
    app.advance(1s);

    EXPECT_EQ(shell->selectedIndex(), 1u);
    const auto& buttons = shell->tabBar().buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(buttons[1]->isSelected()) << "我的 is highlighted";
    EXPECT_FALSE(buttons[0]->isSelected());
    EXPECT_EQ(buttons[1]->titleLabel()->text(), "我的");
    EXPECT_EQ(mine->tabBarItem(), buttons[1]->item());
}

TEST(NavigationTest, AScreenStylesTheBarOfItsStackAsItLoadsAndTheStyleStays) {
    // As the login screen does: black bar, white tint and title; kept for the screens after it.
    class Login : public platform::ViewController {
    public:
        void viewDidLoad() override {
            auto& bar = navigationController()->navigationBar();
            bar.setBarTintColor(platform::Color::black());
            bar.setTintColor(platform::Color::white());
            bar.setTitleTextAttributes({.foregroundColor = platform::Color::white()});
            navigationItem().setBackBarButtonItem(std::make_shared<platform::BarButtonItem>(""));
            setTitle("登录");
        }
    };
    platform::testing::PlatformTestScope scope;
    auto stack = std::make_shared<platform::NavigationController>(titled("首页"));
    platform::testing::ScreenDriver app(scope, stack);
    stack->pushViewController(std::make_shared<Login>(), false);
    auto& bar = stack->navigationBar();
    EXPECT_EQ(bar.titleLabel()->textColor(), platform::Color::white());
    EXPECT_EQ(bar.backButton()->currentTitleColor(), platform::Color::white());
    EXPECT_EQ(bar.backButton()->currentTitle(), "首页");
    EXPECT_EQ(bar.backgroundView()->backgroundColor(), platform::Color::black());

    stack->pushViewController(titled("忘记密码"), false);
    EXPECT_EQ(bar.backButton()->currentTitle(), "");
    EXPECT_EQ(bar.backButton()->currentTitleColor(), platform::Color::white());
    bar.setBackgroundImage(platform::Image::named("nav_bar.png"));
    bar.setShadowImage(platform::Image());
    EXPECT_FALSE(bar.showsHairline());
}

// A bar button takes taps over at least 44 x 44 points around what it draws (a 12-point chevron
// at x 8 from -8 to 36, the bar's whole height); a tap where two buttons' areas meet goes to the
// nearer button, and one far from every button to none.
TEST(NavigationTest, BarButtonsTakeTapsAroundWhatTheyDraw) {
    platform::testing::PlatformTestScope scope;
    auto stack = std::make_shared<platform::NavigationController>(titled("首页"));
    platform::testing::ScreenDriver app(scope, stack);
    auto page = titled("投资");
    int back = 0, share = 0, help = 0;
    const auto button = [](platform::Rect frame, int& taps) {
        auto made = platform::Button::withType(platform::ButtonType::Custom);
        made->setFrame(frame);
        made->addAction(platform::ControlEvent::TouchUpInside, [&taps](platform::Control&) { ++taps; });
        return std::make_shared<platform::BarButtonItem>(made);
    };
    page->navigationItem().setLeftBarButtonItem(button({0, 0, 12, 20}, back));
    page->navigationItem().setRightBarButtonItems(
        {button({0, 0, 20, 20}, share), button({0, 0, 20, 20}, help)});
    stack->pushViewController(page, false);
    app.runUntilIdle();

    const struct {
        platform::Point at;
        int back, share, help;
    } cases[] = {
        {{14, 42}, 1, 0, 0},  {{20, 42}, 1, 0, 0},  {{30, 42}, 1, 0, 0},  {{30, 22}, 1, 0, 0},
        {{40, 42}, 0, 0, 0},  {{187, 42}, 0, 0, 0}, {{372, 42}, 0, 1, 0}, {{345, 42}, 0, 1, 0},
        {{343, 42}, 0, 0, 1}, {{328, 42}, 0, 0, 1}, {{300, 42}, 0, 0, 0}, {{30, 100}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        back = share = help = 0;
        app.tapAt(c.at);
        EXPECT_EQ(back, c.back);
        EXPECT_EQ(share, c.share);
        EXPECT_EQ(help, c.help);
    }
}

// A server's text as a page's title, sized to fit, longer than the bar: the bar gives it the
// room between its items, where it ends in "…" and lies over no button; with more room it
// takes more, and a title that fits stands in the middle again. A title view of another kind
// is narrowed to the same room.
TEST(NavigationTest, ATitleViewStaysInTheRoomBetweenTheBarsItems) {
    platform::testing::PlatformTestScope scope;
    auto stack = std::make_shared<platform::NavigationController>(titled("首页"));
    platform::testing::ScreenDriver app(scope, stack);
    auto page = std::make_shared<platform::ViewController>();
    page->view()->setBackgroundColor(platform::Color::white());
    auto title = std::make_shared<platform::Label>();
    title->setFont(platform::Font::systemFont(19));
    title->setText("鲸鲸新年理财节·投资满额送红包加息券活动专场页");  // 23 characters
    title->sizeToFit();
    page->navigationItem().setTitleView(title);
    page->navigationItem().setRightBarButtonItem(std::make_shared<platform::BarButtonItem>("分享"));
    stack->pushViewController(page, false);
    app.runUntilIdle();

    auto& bar = stack->navigationBar();
    const platform::Rect back = bar.backButton()->frame();
    const platform::Rect share = page->navigationItem().rightBarButtonItem()->view()->frame();
    platform::Rect shown = title->frame();
    EXPECT_GT(shown.minX(), back.maxX());
    EXPECT_LT(shown.maxX(), share.minX());
    const auto fitted = platform::fitText(*title).layout;
    ASSERT_EQ(fitted.lines.size(), 1u);
    EXPECT_TRUE(fitted.lines[0].ends_with("…")) << fitted.lines[0];
    for (const auto& fault : platform::readingFaultsOnScreen(app.window())) {
        EXPECT_EQ(fault.message.find("lies over"), std::string::npos) << fault.message;
        EXPECT_EQ(fault.message.find("runs off"), std::string::npos) << fault.message;
    }

    page->navigationItem().setRightBarButtonItem(nullptr);
    app.runUntilIdle();
    EXPECT_GT(title->frame().width(), shown.width());
    EXPECT_GT(title->frame().minX(), back.maxX());
    EXPECT_LE(title->frame().maxX(), 375 - 8);

    auto fits = std::make_shared<platform::Label>();
    fits->setFont(platform::Font::systemFont(19));
    fits->setText("活动详情");
    fits->sizeToFit();
    page->navigationItem().setTitleView(fits);
    app.runUntilIdle();
    EXPECT_EQ(fits->frame().midX(), 375.0 / 2);
    EXPECT_EQ(fits->frame().width(), 4 * 19);

    auto wide = std::make_shared<platform::View>(platform::Rect{0, 0, 400, 30});
    page->navigationItem().setTitleView(wide);
    app.runUntilIdle();
    EXPECT_GT(wide->frame().minX(), back.maxX());
    EXPECT_LE(wide->frame().maxX(), 375 - 8);
}
