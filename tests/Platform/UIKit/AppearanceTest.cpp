/*
 * Tests the order in which view controllers get load and the four appearance callbacks as they are
 * pushed, popped, presented, dismissed, switched between as tabs, replaced as the window root or
 * swapped as children. Each fixture gives its logging controllers one shared CallLog, and take()
 * empties it so each expectation covers only the calls made since the last one. Animated
 * transitions hold back their did-calls until the test advances the clock; unanimated ones deliver
 * all four calls at once. RevealLoggingController marks calls made while isBeingRevealed() is
 * true, which the last test uses to show that only a dismissal reveals the screen its presentation
 * covered.
 */
#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/ControllerTestSupport.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/TabBarController.h"
#include "Platform/UIKit/Window.h"

using namespace std::chrono_literals;

namespace {

// Holds the scope and one shared CallLog; screen() makes a named LoggingController writing to that
// log, so calls from every controller interleave in one sequence.
struct AppearanceFixture {
    platform::testing::PlatformTestScope scope;
    std::shared_ptr<platform::testing::CallLog> log = std::make_shared<platform::testing::CallLog>();

    std::shared_ptr<platform::testing::LoggingController> screen(const std::string& name) {
        return std::make_shared<platform::testing::LoggingController>(name, log);
    }
};

}  // namespace

TEST(AppearanceTest, PushAndPopTellTheOldScreenFirstAndAnimatedDidCallsWaitForTheTransition) {
    AppearanceFixture f;
    auto a = f.screen("A");
    auto navigation = std::make_shared<platform::NavigationController>(a);
    EXPECT_FALSE(a->isViewLoaded());  // nothing loads before it shows
    platform::testing::ScreenDriver app(f.scope, navigation);
    // The driver puts the navigation controller on screen, which loads A and sends its appearance
    // calls.
    EXPECT_EQ(platform::testing::take(f.log),
              (platform::testing::CallLog{"A.load", "A.willAppear", "A.didAppear"}));

    // In an animated push B loads first, then A's willDisappear comes before B's willAppear; the
    // did-calls wait for the transition.
    navigation->pushViewController(f.screen("B"), true);
    EXPECT_EQ(platform::testing::take(f.log),
              (platform::testing::CallLog{"B.load", "A.willDisappear", "B.willAppear"}));
    // The transition takes 350 ms: 340 ms leaves the log empty and the next 10 ms delivers both
    // did-calls, old screen first.
    app.advance(340ms);
    EXPECT_TRUE(f.log->empty());
    app.advance(10ms);
    EXPECT_EQ(platform::testing::take(f.log), (platform::testing::CallLog{"A.didDisappear", "B.didAppear"}));

    // An unanimated pop delivers all four calls at once, again old screen first.
    navigation->popViewController(false);
    EXPECT_EQ(platform::testing::take(f.log), (platform::testing::CallLog{"B.willDisappear", "A.willAppear",
                                                                          "B.didDisappear", "A.didAppear"}));
}

// A second animated push while the first is still running finishes the first at once, so B gets
// didAppear before C loads and no will-call goes without its did-call.
TEST(AppearanceTest, APushWhileAnAnimatedPushRunsFirstEndsItSoEveryCallPairsUp) {
    AppearanceFixture f;
    auto navigation = std::make_shared<platform::NavigationController>(f.screen("A"));
    platform::testing::ScreenDriver app(f.scope, navigation);
    platform::testing::take(f.log);
    navigation->pushViewController(f.screen("B"), true);
    navigation->pushViewController(f.screen("C"), true);
    app.advance(1s);
    EXPECT_EQ(platform::testing::take(f.log),
              (platform::testing::CallLog{"B.load", "A.willDisappear", "B.willAppear", "A.didDisappear",
                                          "B.didAppear", "C.load", "B.willDisappear", "C.willAppear",
                                          "B.didDisappear", "C.didAppear"}));
}

TEST(AppearanceTest, PresentAndDismissTellTheRevealedScreenFirstAndRunTheCompletionLast) {
    AppearanceFixture f;
    auto a = f.screen("A");
    auto navigation = std::make_shared<platform::NavigationController>(a);
    platform::testing::ScreenDriver app(f.scope, navigation);
    platform::testing::take(f.log);

    auto c = f.screen("C");
    bool presented = false;
    // An unanimated presentation runs its completion at once; C's didAppear comes before A's
    // didDisappear.
    a->presentViewController(c, false, [&] { presented = true; });
    EXPECT_TRUE(presented);
    EXPECT_EQ(platform::testing::take(f.log),
              (platform::testing::CallLog{"C.load", "A.willDisappear", "C.willAppear", "C.didAppear",
                                          "A.didDisappear"}));
    EXPECT_EQ(c->presentingViewController(), navigation);  // the outermost container presents
    EXPECT_EQ(a->presentedViewController(), c);

    bool dismissed = false;
    // An animated dismissal sends the will-calls now; after 400 ms the revealed A gets didAppear
    // before C's didDisappear, then the completion runs and the presentation is cleared on the
    // container.
    c->dismissViewController(true, [&] { dismissed = true; });
    EXPECT_EQ(platform::testing::take(f.log),
              (platform::testing::CallLog{"C.willDisappear", "A.willAppear"}));
    EXPECT_FALSE(dismissed);
    app.advance(400ms);
    EXPECT_EQ(platform::testing::take(f.log), (platform::testing::CallLog{"A.didAppear", "C.didDisappear"}));
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

// Each tab's root loads only when that tab is first selected; index 0 is selected at first, so
// only A loads.
TEST(AppearanceTest, TabSwitchesLoadTheTabOnFirstChoiceAndOnlyTheChosenTabAppears) {
    AppearanceFixture f;
    auto tabs = std::make_shared<platform::TabBarController>();
    tabs->addChildViewController(std::make_shared<platform::NavigationController>(f.screen("A")));
    tabs->addChildViewController(std::make_shared<platform::NavigationController>(f.screen("B")));
    platform::testing::ScreenDriver app(f.scope, tabs);
    EXPECT_EQ(platform::testing::take(f.log),
              (platform::testing::CallLog{"A.load", "A.willAppear", "A.didAppear"}));

    tabs->setSelectedIndex(1);
    EXPECT_EQ(platform::testing::take(f.log),
              (platform::testing::CallLog{"B.load", "A.willDisappear", "B.willAppear", "A.didDisappear",
                                          "B.didAppear"}));
    // Switching back to a tab that has already loaded sends no load.
    tabs->setSelectedIndex(0);
    EXPECT_EQ(platform::testing::take(f.log), (platform::testing::CallLog{"B.willDisappear", "A.willAppear",
                                                                          "B.didDisappear", "A.didAppear"}));
}

TEST(AppearanceTest, AContainerThatChangesItsTabInItsOwnWillAppearShowsOnlyTheNewTab) {
    // A tab shell that picks its starting tab on appearance (as the app's shell does with
    // its flags): the first tab's view may load with the shell, but it never appears.
    class Shell : public platform::TabBarController {
    public:
        // Changing the selection inside willAppear happens before any child appears, so Home loads
        // but only Mine gets appearance calls.
        void viewWillAppear(bool) override { setSelectedIndex(1); }
    };
    AppearanceFixture f;
    auto shell = std::make_shared<Shell>();
    shell->addChildViewController(f.screen("Home"));
    shell->addChildViewController(f.screen("Mine"));
    platform::testing::ScreenDriver app(f.scope, shell);
    EXPECT_EQ(platform::testing::take(f.log),
              (platform::testing::CallLog{"Home.load", "Mine.load", "Mine.willAppear", "Mine.didAppear"}));
}

// Root and the Lock it presented both leave the window, but only Lock, the one on top, gets
// disappear calls; Root was already covered.
TEST(AppearanceTest, ReplacingTheWindowRootTakesTheOldRootAndWhatItPresentedOffTheWindow) {
    AppearanceFixture f;
    auto lock = f.screen("Lock");
    platform::testing::ScreenDriver app(f.scope, f.screen("Root"));
    auto root = app.window().rootViewController();
    root->presentViewController(lock, false);
    auto cover = std::make_shared<platform::View>(app.window().bounds());  // an overlay on the window
    app.window().addSubview(cover);
    platform::testing::take(f.log);

    auto launch = std::make_shared<platform::NavigationController>(f.screen("Launch"));
    app.window().setRootViewController(launch);
    EXPECT_EQ(platform::testing::take(f.log),
              (platform::testing::CallLog{"Launch.load", "Lock.willDisappear", "Lock.didDisappear",
                                          "Launch.willAppear", "Launch.didAppear"}));
    // viewIfLoaded is used so the check does not force a view to load.
    EXPECT_EQ(lock->viewIfLoaded()->window(), nullptr);
    EXPECT_EQ(root->viewIfLoaded()->window(), nullptr);
    EXPECT_EQ(launch->view()->window(), app.windowPtr());
    EXPECT_EQ(app.window().subviews(),
              (std::vector<std::shared_ptr<platform::View>>{launch->view(), cover}));  // overlays stay on top
}

TEST(AppearanceTest, AContainersChildrenAppearWithItsViewAndSwapThroughATransition) {
    // A segmented container, as the investment tab is: the children are added at once, their
    // views shown one at a time.
    class Pages : public platform::testing::LoggingController {
    public:
        using LoggingController::LoggingController;
        std::vector<std::shared_ptr<LoggingController>> pages;
        int layouts = 0;
        // Adds every page as a child but puts only the first page's view into the hierarchy, so
        // only Hot loads and appears with the container and Claims stays unloaded.
        void viewDidLoad() override {
            LoggingController::viewDidLoad();
            for (const auto& page : pages) addChildViewController(page);
            view()->addSubview(pages[0]->view());
            // Finishes the child-containment sequence once the first page's view is in place.
            pages[0]->didMoveToParentViewController(this);
        }
        void viewDidLayoutSubviews() override { ++layouts; }
    };
    AppearanceFixture f;
    auto pages = std::make_shared<Pages>("Pages", f.log);
    pages->pages = {f.screen("Hot"), f.screen("Claims")};
    platform::testing::ScreenDriver app(f.scope, std::make_shared<platform::NavigationController>(pages));
    EXPECT_EQ(platform::testing::take(f.log),
              (platform::testing::CallLog{"Pages.load", "Hot.load", "Pages.willAppear", "Hot.willAppear",
                                          "Pages.didAppear", "Hot.didAppear"}));
    EXPECT_GT(pages->layouts, 0);
    // A page whose view is off screen still reaches the enclosing NavigationController through its
    // parent.
    EXPECT_EQ(pages->pages[1]->navigationController(), pages->navigationController());

    bool done = false;
    // Even with duration 0 the will-calls and the view swap happen at once, while the did-calls
    // and the completion wait for the main loop.
    pages->transitionFromViewController(pages->pages[0], pages->pages[1], 0, {}, [&](bool) { done = true; });
    EXPECT_EQ(platform::testing::take(f.log),
              (platform::testing::CallLog{"Claims.load", "Hot.willDisappear", "Claims.willAppear"}));
    EXPECT_EQ(pages->pages[0]->viewIfLoaded()->superview(), nullptr);
    app.runUntilIdle();  // the completion comes on the main loop, even for no duration
    EXPECT_TRUE(done);
    EXPECT_EQ(platform::testing::take(f.log),
              (platform::testing::CallLog{"Hot.didDisappear", "Claims.didAppear"}));
}

namespace {

// Writes "A.willAppear revealed" when the appearance only reveals it again.
class RevealLoggingController : public platform::ViewController {
public:
    RevealLoggingController(std::string name, std::shared_ptr<platform::testing::CallLog> log)
        : name_(std::move(name)), log_(std::move(log)) {}
    void viewWillAppear(bool) override { note("willAppear"); }
    void viewDidAppear(bool) override { note("didAppear"); }

private:
    // Appends name.what, plus " revealed" when the appearance only uncovers this controller again.
    void note(const char* what) {
        log_->push_back(name_ + "." + what + (isBeingRevealed() ? " revealed" : ""));
    }
    std::string name_;
    std::shared_ptr<platform::testing::CallLog> log_;
};

// Two tabs, each a NavigationController over a RevealLoggingController. Member order matters:
// screen() uses log and first uses a, so both are declared before them.
struct RevealFixture {
    platform::testing::PlatformTestScope scope;
    std::shared_ptr<platform::testing::CallLog> log = std::make_shared<platform::testing::CallLog>();
    std::shared_ptr<RevealLoggingController> a = screen("A"), b = screen("B");
    std::shared_ptr<platform::NavigationController> first =
        std::make_shared<platform::NavigationController>(a);
    std::shared_ptr<platform::TabBarController> tabs = std::make_shared<platform::TabBarController>();

    RevealFixture() {
        tabs->addChildViewController(first);
        tabs->addChildViewController(std::make_shared<platform::NavigationController>(b));
    }
    std::shared_ptr<RevealLoggingController> screen(const std::string& name) {
        return std::make_shared<RevealLoggingController>(name, log);
    }
};

}  // namespace

TEST(AppearanceTest, ADismissalRevealsWhatItsPresentationCoveredAndNothingElseIsEverRevealed) {
    using platform::testing::CallLog;
    using platform::testing::take;
    RevealFixture f;
    platform::testing::ScreenDriver app(f.scope, f.tabs);
    EXPECT_EQ(take(f.log), (CallLog{"A.willAppear", "A.didAppear"}));

    // Covered, then uncovered: revealed, through the containers down to the screen in front.
    auto cover = f.screen("Cover");
    f.a->presentViewController(cover, false);
    take(f.log);
    // An animated dismissal over A marks both of A's appearance calls as revealed once the clock
    // has run.
    cover->dismissViewController(true);
    app.advance(1s);
    EXPECT_EQ(take(f.log), (CallLog{"A.willAppear revealed", "A.didAppear revealed"}));

    // Navigation never reveals: a push, a pop, a tab switch and back.
    f.first->pushViewController(f.screen("C"), false);
    f.first->popViewController(false);
    f.tabs->setSelectedIndex(1);
    f.tabs->setSelectedIndex(0);
    EXPECT_EQ(take(f.log), (CallLog{"C.willAppear", "C.didAppear", "A.willAppear", "A.didAppear",
                                    "B.willAppear", "B.didAppear", "A.willAppear", "A.didAppear"}));

    // A screen pushed beneath the cover shows for the first time when the cover goes.
    f.a->presentViewController(f.screen("Cover2"), false);
    f.first->pushViewController(f.screen("D"), false);
    take(f.log);
    // D was pushed beneath the cover, so its first appearance is not marked revealed, and A, now
    // beneath D, gets no calls.
    f.tabs->presentedViewController()->dismissViewController(false);
    EXPECT_EQ(take(f.log), (CallLog{"D.willAppear", "D.didAppear"}));
    f.first->popViewController(false);
    // A pop back to A is ordinary navigation and carries no mark.
    EXPECT_EQ(take(f.log), (CallLog{"A.willAppear", "A.didAppear"}));

    // A tab chosen beneath the cover: neither it nor, later, the tab the cover came over is
    // revealed.
    f.a->presentViewController(f.screen("Cover3"), false);
    f.tabs->setSelectedIndex(1);
    take(f.log);
    // The dismissal shows tab B, which the cover did not come over, so B is unmarked, and the
    // later switch back to A is ordinary navigation.
    f.tabs->presentedViewController()->dismissViewController(false);
    f.tabs->setSelectedIndex(0);
    EXPECT_EQ(take(f.log), (CallLog{"B.willAppear", "B.didAppear", "A.willAppear", "A.didAppear"}));
}
