#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/ControllerTestSupport.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/TabBarController.h"
#include "Platform/UIKit/Window.h"

using namespace platform;
using namespace platform::testing;
using namespace std::chrono_literals;

namespace {

struct Fixture {
    PlatformTestScope scope;
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();

    std::shared_ptr<LoggingController> screen(const std::string& name) {
        return std::make_shared<LoggingController>(name, log);
    }
};

}  // namespace

TEST(AppearanceTest, PushAndPopTellTheOldScreenFirstAndAnimatedDidCallsWaitForTheTransition) {
    Fixture f;
    auto a = f.screen("A");
    auto navigation = std::make_shared<NavigationController>(a);
    EXPECT_FALSE(a->isViewLoaded());  // nothing loads before it shows
    ScreenDriver app(f.scope, navigation);
    EXPECT_EQ(take(f.log), (CallLog{"A.load", "A.willAppear", "A.didAppear"}));

    navigation->pushViewController(f.screen("B"), true);
    EXPECT_EQ(take(f.log), (CallLog{"B.load", "A.willDisappear", "B.willAppear"}));
    app.advance(340ms);
    EXPECT_TRUE(f.log->empty());
    app.advance(10ms);
    EXPECT_EQ(take(f.log), (CallLog{"A.didDisappear", "B.didAppear"}));

    navigation->popViewController(false);
    EXPECT_EQ(take(f.log), (CallLog{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
}

TEST(AppearanceTest, APushWhileAnAnimatedPushRunsFirstEndsItSoEveryCallPairsUp) {
    Fixture f;
    auto navigation = std::make_shared<NavigationController>(f.screen("A"));
    ScreenDriver app(f.scope, navigation);
    take(f.log);
    navigation->pushViewController(f.screen("B"), true);
    navigation->pushViewController(f.screen("C"), true);
    app.advance(1s);
    EXPECT_EQ(take(f.log),
              (CallLog{"B.load", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear", "C.load",
                       "B.willDisappear", "C.willAppear", "B.didDisappear", "C.didAppear"}));
}

TEST(AppearanceTest, PresentAndDismissTellTheRevealedScreenFirstAndRunTheCompletionLast) {
    Fixture f;
    auto a = f.screen("A");
    auto navigation = std::make_shared<NavigationController>(a);
    ScreenDriver app(f.scope, navigation);
    take(f.log);

    auto c = f.screen("C");
    bool presented = false;
    a->presentViewController(c, false, [&] { presented = true; });
    EXPECT_TRUE(presented);
    EXPECT_EQ(take(f.log),
              (CallLog{"C.load", "A.willDisappear", "C.willAppear", "C.didAppear", "A.didDisappear"}));
    EXPECT_EQ(c->presentingViewController(), navigation);  // the outermost container presents
    EXPECT_EQ(a->presentedViewController(), c);

    bool dismissed = false;
    c->dismissViewController(true, [&] { dismissed = true; });
    EXPECT_EQ(take(f.log), (CallLog{"C.willDisappear", "A.willAppear"}));
    EXPECT_FALSE(dismissed);
    app.advance(400ms);
    EXPECT_EQ(take(f.log), (CallLog{"A.didAppear", "C.didDisappear"}));
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

TEST(AppearanceTest, TabSwitchesLoadTheTabOnFirstChoiceAndOnlyTheChosenTabAppears) {
    Fixture f;
    auto tabs = std::make_shared<TabBarController>();
    tabs->addChildViewController(std::make_shared<NavigationController>(f.screen("A")));
    tabs->addChildViewController(std::make_shared<NavigationController>(f.screen("B")));
    ScreenDriver app(f.scope, tabs);
    EXPECT_EQ(take(f.log), (CallLog{"A.load", "A.willAppear", "A.didAppear"}));

    tabs->setSelectedIndex(1);
    EXPECT_EQ(take(f.log),
              (CallLog{"B.load", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear"}));
    tabs->setSelectedIndex(0);
    EXPECT_EQ(take(f.log), (CallLog{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
}

TEST(AppearanceTest, AContainerThatChangesItsTabInItsOwnWillAppearShowsOnlyTheNewTab) {
    // A tab shell that picks its starting tab on appearance (as the app's shell does with
    // its flags): the first tab's view may load with the shell, but it never appears.
    class Shell : public TabBarController {
    public:
        void viewWillAppear(bool) override { setSelectedIndex(1); }
    };
    Fixture f;
    auto shell = std::make_shared<Shell>();
    shell->addChildViewController(f.screen("Home"));
    shell->addChildViewController(f.screen("Mine"));
    ScreenDriver app(f.scope, shell);
    EXPECT_EQ(take(f.log), (CallLog{"Home.load", "Mine.load", "Mine.willAppear", "Mine.didAppear"}));
}

TEST(AppearanceTest, ReplacingTheWindowRootTakesTheOldRootAndWhatItPresentedOffTheWindow) {
    Fixture f;
    auto lock = f.screen("Lock");
    ScreenDriver app(f.scope, f.screen("Root"));
    auto root = app.window().rootViewController();
    root->presentViewController(lock, false);
    auto cover = std::make_shared<View>(app.window().bounds());  // an overlay on the window
    app.window().addSubview(cover);
    take(f.log);

    auto launch = std::make_shared<NavigationController>(f.screen("Launch"));
    app.window().setRootViewController(launch);
    EXPECT_EQ(take(f.log), (CallLog{"Launch.load", "Lock.willDisappear", "Lock.didDisappear",
                                    "Launch.willAppear", "Launch.didAppear"}));
    EXPECT_EQ(lock->viewIfLoaded()->window(), nullptr);
    EXPECT_EQ(root->viewIfLoaded()->window(), nullptr);
    EXPECT_EQ(launch->view()->window(), app.windowPtr());
    EXPECT_EQ(app.window().subviews(),
              (std::vector<std::shared_ptr<View>>{launch->view(), cover}));  // overlays stay on top
}

TEST(AppearanceTest, AContainersChildrenAppearWithItsViewAndSwapThroughATransition) {
    // A segmented container, as the investment tab is: the children are added at once, their
    // views shown one at a time.
    class Pages : public LoggingController {
    public:
        using LoggingController::LoggingController;
        std::vector<std::shared_ptr<LoggingController>> pages;
        int layouts = 0;
        void viewDidLoad() override {
            LoggingController::viewDidLoad();
            for (const auto& page : pages) addChildViewController(page);
            view()->addSubview(pages[0]->view());
            pages[0]->didMoveToParentViewController(this);
        }
        void viewDidLayoutSubviews() override { ++layouts; }
    };
    Fixture f;
    auto pages = std::make_shared<Pages>("Pages", f.log);
    pages->pages = {f.screen("Hot"), f.screen("Claims")};
    ScreenDriver app(f.scope, std::make_shared<NavigationController>(pages));
    EXPECT_EQ(take(f.log), (CallLog{"Pages.load", "Hot.load", "Pages.willAppear", "Hot.willAppear",
                                    "Pages.didAppear", "Hot.didAppear"}));
    EXPECT_GT(pages->layouts, 0);
    EXPECT_EQ(pages->pages[1]->navigationController(), pages->navigationController());

    bool done = false;
    pages->transitionFromViewController(pages->pages[0], pages->pages[1], 0, {}, [&](bool) { done = true; });
    EXPECT_EQ(take(f.log), (CallLog{"Claims.load", "Hot.willDisappear", "Claims.willAppear"}));
    EXPECT_EQ(pages->pages[0]->viewIfLoaded()->superview(), nullptr);
    app.runUntilIdle();  // the completion comes on the main loop, even for no duration
    EXPECT_TRUE(done);
    EXPECT_EQ(take(f.log), (CallLog{"Hot.didDisappear", "Claims.didAppear"}));
}
