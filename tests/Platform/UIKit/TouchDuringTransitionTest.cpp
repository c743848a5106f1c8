// A page pushed, popped, presented or dismissed with animation takes no touch until its
// transition ends: a touch that comes during it is dropped, not delivered after it, also when it
// is handled only after the end. A touch is judged at the moment it happened, as a view moving
// in an animation is.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Window.h"

using namespace std::chrono_literals;
using platform::Duration;
using platform::Rect;
using platform::testing::PlatformTestScope;

namespace {

// A page with one wide row button that counts its taps (and may do more on a tap). The row
// lies under kPoint whether the page shows below a navigation bar or full screen.
class RowPage : public platform::ViewController {
public:
    static constexpr platform::Point kPoint{187, 280};

    explicit RowPage(std::string name) : name_(std::move(name)) {}

    void viewDidLoad() override {
        row = std::make_shared<platform::Button>(Rect{0, 200, 375, 100});
        row->setTitle(name_);
        row->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control&) {
            ++taps;
            if (onTap) onTap();
        });
        view()->addSubview(row);
    }

    int taps = 0;
    std::function<void()> onTap;
    std::shared_ptr<platform::Button> row;

private:
    std::string name_;
};

Duration monotonicNow() {
    return platform::Clock::current().monotonicNow();
}

// A window whose root is a navigation stack over page A; page B is pushed or presented.
struct TransitionWindow {
    TransitionWindow() {
        window->setRootViewController(stack);
        window->makeKeyAndVisible();
        scope.runUntilIdle();
    }
    bool pushed() const { return stack->topViewController() == b; }
    // A whole tap at the rows' point; the view that took it.
    std::shared_ptr<platform::View> tap() { return window->tap(RowPage::kPoint); }
    // A tap that happened at `moment`, handled now.
    std::shared_ptr<platform::View> tapThatHappenedAt(Duration moment) {
        auto hit = window->touchDown(RowPage::kPoint, moment);
        window->touchUp(RowPage::kPoint);
        scope.runUntilIdle();
        return hit;
    }

    PlatformTestScope scope;
    std::shared_ptr<RowPage> a = std::make_shared<RowPage>("A");
    std::shared_ptr<RowPage> b = std::make_shared<RowPage>("B");
    std::shared_ptr<platform::NavigationController> stack =
        std::make_shared<platform::NavigationController>(a);
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>(Rect{0, 0, 375, 667});
};

struct TransitionCase {
    const char* name;
    std::function<void(TransitionWindow&)> before;  // brings the pages to where the change starts
    std::function<void(TransitionWindow&)> change;
    Duration duration;  // how long the change takes no touch
    std::function<std::shared_ptr<RowPage>(TransitionWindow&)> arriving;
};

std::vector<TransitionCase> pageTransitions() {
    const auto none = [](TransitionWindow&) {};
    const auto pushB = [](TransitionWindow& p) { p.stack->pushViewController(p.b, false); };
    const auto presentB = [](TransitionWindow& p) { p.stack->presentViewController(p.b, false); };
    const auto pageA = [](TransitionWindow& p) { return p.a; };
    const auto pageB = [](TransitionWindow& p) { return p.b; };
    return {
        {"push", none, [](TransitionWindow& p) { p.stack->pushViewController(p.b, true); }, 350ms, pageB},
        {"pop", pushB, [](TransitionWindow& p) { p.stack->popViewController(true); }, 350ms, pageA},
        {"present", none, [](TransitionWindow& p) { p.stack->presentViewController(p.b, true); }, 400ms,
         pageB},
        {"dismiss", presentB, [](TransitionWindow& p) { p.b->dismissViewController(true); }, 400ms, pageA},
    };
}

TEST(TouchDuringTransitionTest, APageInAnAnimatedTransitionTakesNoTouchUntilItEnds) {
    for (const auto& c : pageTransitions()) {
        for (const bool during : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (during ? ", a tap during it" : ", a tap after it"));
            TransitionWindow pages;
            c.before(pages);
            pages.scope.runUntilIdle();
            const auto arriving = c.arriving(pages);
            const int arrivingBefore = arriving->taps;
            const int tapsBefore = pages.a->taps + pages.b->taps;

            c.change(pages);
            EXPECT_TRUE(pages.window->isInTransition());
            EXPECT_EQ(pages.window->timeUntilAtRest(), c.duration);
            if (during) {
                EXPECT_EQ(pages.tap(), nullptr) << "at once";
                pages.scope.advance(c.duration - 1ms);
                EXPECT_EQ(pages.tap(), nullptr) << "just before the end";
                pages.scope.advance(1s);
                EXPECT_EQ(pages.a->taps + pages.b->taps, tapsBefore)
                    << "a dropped touch is not delivered later";
            } else {
                pages.scope.advance(c.duration);
                EXPECT_FALSE(pages.window->isInTransition());
                EXPECT_EQ(pages.tap(), arriving->row);
                EXPECT_EQ(arriving->taps, arrivingBefore + 1);
            }
        }
    }
}

TEST(TouchDuringTransitionTest, WithoutAnimationNothingIsHeldBack) {
    TransitionWindow pages;
    pages.stack->pushViewController(pages.b, false);
    EXPECT_FALSE(pages.window->isInTransition());
    EXPECT_EQ(pages.tap(), pages.b->row);

    // An animated push ended at once by a change without animation holds nothing back either.
    pages.stack->popViewController(true);
    pages.stack->pushViewController(std::make_shared<RowPage>("C"), false);
    EXPECT_FALSE(pages.window->isInTransition());
    EXPECT_EQ(pages.window->timeUntilAtRest(), Duration::zero());
    EXPECT_NE(pages.tap(), nullptr);
}

// The second tap of a double tap on a row that opens a page never reaches the opened page; a
// driver's tap waits for the page to arrive, as a user looks before touching.
TEST(TouchDuringTransitionTest, ADoubleTapOpensOnePageWhileTheDriverWaitsForItToArrive) {
    PlatformTestScope scope;
    auto a = std::make_shared<RowPage>("A");
    auto b = std::make_shared<RowPage>("B");
    auto stack = std::make_shared<platform::NavigationController>(a);
    a->onTap = [&] { stack->pushViewController(b, true); };
    platform::testing::ScreenDriver app(scope, stack);

    EXPECT_EQ(app.doubleTap("A", 120ms), nullptr);
    EXPECT_EQ(a->taps, 1);
    EXPECT_EQ(b->taps, 0) << "the second tap landed on the page it opened";

    stack->popViewController(true);
    const Duration start = monotonicNow();
    EXPECT_TRUE(app.tap("A"));  // waits for the pop to end
    EXPECT_EQ(monotonicNow() - start, 350ms);
    EXPECT_EQ(app.visibleViewController(), b);
    EXPECT_TRUE(app.tap("B")) << "a tap right after a push waits for it to end";
    EXPECT_EQ(b->taps, 1);
}

// The desktop window hands each touch the moment its event happened: a touch that waited in the
// queue until after the end is judged by when it came.
TEST(TouchDuringTransitionTest, ATouchIsJudgedByTheMomentItHappened) {
    TransitionWindow pages;
    const Duration start = monotonicNow();
    pages.stack->pushViewController(pages.b, true);
    pages.scope.advance(500ms);
    ASSERT_FALSE(pages.window->isInTransition());

    EXPECT_EQ(pages.tapThatHappenedAt(start + 200ms), nullptr) << "it came during the push";
    EXPECT_EQ(pages.tapThatHappenedAt(start - 50ms), nullptr)
        << "it came before the push, for the page that was leaving";
    EXPECT_EQ(pages.b->taps + pages.a->taps, 0);
    EXPECT_EQ(pages.tapThatHappenedAt(start + 350ms), pages.b->row) << "it came as the push ended";
    EXPECT_EQ(pages.tapThatHappenedAt(monotonicNow() + 1s), pages.b->row)
        << "a moment still to come counts as now";
    EXPECT_EQ(pages.b->taps, 2);

    // A busy run loop gets to a push's end late. A touch that came after the planned end finds
    // the page arrived, whether the loop has got to the end yet (it runs first) or only since.
    pages.stack->popViewController(false);
    const Duration popped = monotonicNow();
    pages.stack->pushViewController(pages.b, true);
    pages.scope.clock().advance(500ms);  // the loop has not run meanwhile
    ASSERT_TRUE(pages.window->isInTransition());
    EXPECT_EQ(pages.tapThatHappenedAt(popped + 300ms), nullptr) << "it came during the push";
    EXPECT_EQ(pages.tapThatHappenedAt(popped + 400ms), pages.b->row) << "it came after the push's end";
    EXPECT_FALSE(pages.window->isInTransition());
    EXPECT_EQ(pages.b->appearance(), platform::ViewController::Appearance::Appeared);
    pages.stack->popViewController(false);
    const Duration late = monotonicNow();
    pages.stack->pushViewController(pages.b, true);
    pages.scope.clock().advance(500ms);
    pages.scope.runUntilIdle();  // the end, 0.15 s late
    EXPECT_EQ(pages.tapThatHappenedAt(late + 400ms), pages.b->row) << "it came after the push's end";
    EXPECT_EQ(pages.b->taps, 4);

    // A view sliding in: a touch that came while it moved goes beneath it, however late it is
    // handled.
    auto beneath = std::make_shared<platform::Button>(Rect{0, 250, 375, 100});
    auto sheet = std::make_shared<platform::Button>(Rect{0, 667, 375, 200});
    pages.window->addSubview(beneath);
    pages.window->addSubview(sheet);
    const Duration slide = monotonicNow();
    platform::View::animate(0.4, [&] { sheet->setFrame({0, 230, 375, 200}); });
    pages.scope.advance(1s);
    EXPECT_EQ(pages.tapThatHappenedAt(slide + 300ms), beneath);
    EXPECT_EQ(pages.tapThatHappenedAt(slide + 400ms), sheet);
}

}  // namespace
