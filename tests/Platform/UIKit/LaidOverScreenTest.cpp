// A view laid on the window for a screen shows only while that screen's presentation is the one
// on top: what is presented later covers it, and it is back as it was once that goes; what was
// added to the window on its own (a cover, an alert) stays in front of every screen. It leaves
// the window with its screen, whichever way the screen went, without its owner's help.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/TabBarController.h"
#include "Platform/UIKit/ViewController.h"
#include "Platform/UIKit/ViewSearch.h"
#include "Platform/UIKit/Window.h"

using platform::View;
using platform::ViewController;
using Views = std::vector<std::shared_ptr<View>>;

namespace {

struct LaidOverScreen {
    platform::testing::PlatformTestScope scope;
    std::shared_ptr<ViewController> page = std::make_shared<ViewController>();
    platform::testing::ScreenDriver app{scope, std::make_shared<platform::NavigationController>(page)};
    std::shared_ptr<View> hint = std::make_shared<View>(app.window().bounds());

    bool shows(const View& view) {
        for (const auto& shown : platform::showingViews(app.window())) {
            if (shown.get() == &view) return true;
        }
        return false;
    }
};

}  // namespace

TEST(LaidOverScreenTest, APresentationCoversTheViewUntilItIsDismissedAndAddedViewsStayInFront) {
    LaidOverScreen f;
    auto& window = f.app.window();
    auto cover = std::make_shared<View>(platform::Rect{0, 0, 375, 20});  // an alert's, a cover's place
    window.addSubview(cover);
    window.layOverScreen(f.hint, *f.page);
    const auto root = window.rootViewController();
    EXPECT_EQ(window.subviews(), (Views{root->view(), f.hint, cover}))
        << "in front of the screen, behind the cover";
    EXPECT_TRUE(f.shows(*f.hint));

    const auto lock = std::make_shared<ViewController>();
    root->presentViewController(lock, false);
    EXPECT_FALSE(f.shows(*f.hint)) << "covered by what was presented";
    EXPECT_EQ(window.hitTest({187, 300}).get(), lock->view().get());
    EXPECT_EQ(window.subviews(), (Views{lock->view(), f.hint, cover})) << "the cover stays in front";
    // The screen hides and shows it in the meantime: it stays out of sight.
    f.hint->setHidden(true);
    f.hint->setHidden(false);
    EXPECT_FALSE(f.shows(*f.hint));

    lock->dismissViewController(false);
    EXPECT_TRUE(f.shows(*f.hint)) << "back as it was";
    EXPECT_EQ(window.hitTest({187, 300}).get(), f.hint.get());

    // The screen's own choice is kept: hidden by it before a presentation, hidden after.
    f.hint->setHidden(true);
    root->presentViewController(lock, false);
    lock->dismissViewController(false);
    EXPECT_TRUE(f.hint->isHidden());
}

TEST(LaidOverScreenTest, TheViewLeavesWithItsScreenAndWithARootChange) {
    LaidOverScreen f;
    auto& window = f.app.window();
    const auto root = window.rootViewController();

    // A screen presented, with its view laid; its dismissal takes the view away.
    const auto sheet = std::make_shared<ViewController>();
    root->presentViewController(sheet, false);
    auto picture = std::make_shared<View>(window.bounds());
    window.layOverScreen(picture, *sheet);
    EXPECT_TRUE(f.shows(*picture));
    sheet->dismissViewController(false);
    EXPECT_EQ(picture->superview(), nullptr);

    // A view laid for a screen beneath the top waits out of sight; a root change drops it.
    const auto lock = std::make_shared<ViewController>();
    root->presentViewController(lock, false);
    window.layOverScreen(f.hint, *f.page);
    EXPECT_FALSE(f.shows(*f.hint));
    window.setRootViewController(std::make_shared<ViewController>());
    EXPECT_EQ(f.hint->superview(), nullptr);
    EXPECT_FALSE(f.hint->isHidden()) << "free of the window's hold";
}

namespace {

// The app's shape: tabs of navigation stacks. The first tab's stack holds `page` and, pushed
// over it, `pushed`, which shows `embedded` as a child inside its own view.
struct TabsOfStacks {
    platform::testing::PlatformTestScope scope;
    std::shared_ptr<ViewController> page = std::make_shared<ViewController>();
    std::shared_ptr<ViewController> pushed = std::make_shared<ViewController>();
    std::shared_ptr<ViewController> embedded = std::make_shared<ViewController>();
    std::shared_ptr<platform::NavigationController> stack =
        std::make_shared<platform::NavigationController>(page);
    std::shared_ptr<platform::NavigationController> otherTab =
        std::make_shared<platform::NavigationController>(std::make_shared<ViewController>());
    std::shared_ptr<platform::TabBarController> tabs = [this] {
        auto shell = std::make_shared<platform::TabBarController>();
        shell->setViewControllers({stack, otherTab});
        return shell;
    }();
    platform::testing::ScreenDriver app{scope, tabs};

    TabsOfStacks() {
        stack->pushViewController(pushed, false);
        pushed->addChildViewController(embedded);
        pushed->view()->addSubview(embedded->view());
        embedded->didMoveToParentViewController(pushed.get());
    }

    // A button over the whole window, laid for `screen`, that counts its taps.
    std::shared_ptr<platform::Button> layButton(ViewController& screen, int& taps) {
        auto button = std::make_shared<platform::Button>(app.window().bounds());
        button->addAction(platform::ControlEvent::TouchUpInside, [&taps](platform::Control&) { ++taps; });
        app.window().layOverScreen(button, screen);
        return button;
    }
};

struct Road {
    const char* name;
    bool laidForTheEmbedded;  // else for the pushed screen
    void (*takeOut)(TabsOfStacks&);
};

void PrintTo(const Road& road, std::ostream* out) {
    *out << road.name;
}

const Road kRoads[] = {
    {"APop", false, [](TabsOfStacks& f) { f.stack->popViewController(false); }},
    {"AnAnimatedPopAtOnce", false, [](TabsOfStacks& f) { f.stack->popViewController(true); }},
    {"APopToTheRoot", false, [](TabsOfStacks& f) { f.stack->popToRootViewController(false); }},
    {"TheStackReplaced", false,
     [](TabsOfStacks& f) { f.stack->setViewControllers({std::make_shared<ViewController>()}); }},
    {"TheTabsReplaced", false, [](TabsOfStacks& f) { f.tabs->setViewControllers({f.otherTab}); }},
    {"ThePopOfItsContainer", true, [](TabsOfStacks& f) { f.stack->popViewController(false); }},
    {"TheChildLeavingItsParent", true,
     [](TabsOfStacks& f) {
         f.embedded->willMoveToParentViewController(nullptr);
         f.embedded->view()->removeFromSuperview();
         f.embedded->removeFromParentViewController();
     }},
};

class LaidViewLeavesWithItsScreenTest : public ::testing::TestWithParam<Road> {};

}  // namespace

TEST_P(LaidViewLeavesWithItsScreenTest, TheViewIsGoneAndTakesNoTouch) {
    const Road& road = GetParam();
    TabsOfStacks f;
    int taps = 0;
    const auto button = f.layButton(road.laidForTheEmbedded ? *f.embedded : *f.pushed, taps);
    ASSERT_TRUE(f.app.tap(*button));
    ASSERT_EQ(taps, 1) << "laid in front while its screen shows";

    road.takeOut(f);
    EXPECT_FALSE(button->superview()) << "left the window with its screen";
    EXPECT_FALSE(button->isHidden()) << "free of the window's hold";
    f.app.advance(std::chrono::seconds(1));
    f.app.tapAt({187, 300});
    EXPECT_EQ(taps, 1) << "a tap reaches what shows now";
}

INSTANTIATE_TEST_SUITE_P(Roads, LaidViewLeavesWithItsScreenTest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             return std::string(info.param.name);
                         });

TEST(LaidOverScreenTest, TheViewOfAScreenThatStaysInTheWindowStays) {
    TabsOfStacks f;
    int taps = 0;
    const auto button = f.layButton(*f.page, taps);

    // The stack replaced around the screen, the tabs replaced around its stack: it stays laid.
    f.stack->setViewControllers({std::make_shared<ViewController>(), f.page});
    f.tabs->setViewControllers({f.otherTab, f.stack});
    f.tabs->setSelectedIndex(1);
    EXPECT_EQ(button->superview().get(), &f.app.window());
    EXPECT_TRUE(f.app.tap(*button));
    EXPECT_EQ(taps, 1);
}
