// A view that an animation block moves takes no touch until the animation ends; the touch goes
// to what lies beneath it. Fades, colours, scrolling and layer animations never hold one back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/Window.h"

using namespace std::chrono_literals;
using platform::Rect;
using platform::View;
using platform::testing::PlatformTestScope;

namespace {

// A sheet resting over a page whose button lies beneath it; the sheet holds a row button, a
// scroll view holds another. Both rows are under the point the test taps.
struct Page {
    static constexpr platform::Point kPoint{187, 350};

    Page() {
        window->addSubview(beneath);
        sheet->addSubview(row);
        window->addSubview(sheet);
        window->makeKeyAndVisible();
    }
    // Moves the sheet from below the screen to its place, in the animation `animation` runs.
    void slideIn(const std::function<void(const std::function<void()>&)>& animation) {
        const Rect place = sheet->frame();
        sheet->setFrame(place.offsetBy(0, 400));
        animation([this, place] { sheet->setFrame(place); });
    }
    std::shared_ptr<View> tap() { return window->tap(kPoint); }

    PlatformTestScope scope;
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>(Rect{0, 0, 375, 667});
    std::shared_ptr<platform::Button> beneath = std::make_shared<platform::Button>(Rect{0, 300, 375, 100});
    std::shared_ptr<View> sheet = std::make_shared<View>(Rect{0, 250, 375, 200});
    std::shared_ptr<platform::Button> row = std::make_shared<platform::Button>(Rect{0, 50, 375, 100});
    std::function<void(bool)> repeat;  // a layer animation that starts itself again
};

TEST(TouchWhileMovingTest, AMovedViewAndItsSubviewsTakeNoTouchUntilTheAnimationEnds) {
    const struct {
        const char* name;
        std::function<void(Page&)> start;
        platform::Duration moving;  // how long the row takes no touch
    } cases[] = {
        {"frame", [](Page& p) { p.slideIn([](const auto& to) { View::animate(0.4, to); }); }, 400ms},
        {"after a delay", [](Page& p) { p.slideIn([](const auto& to) { View::animate(0.3, 0.1, to); }); },
         400ms},
        {"named",
         [](Page& p) { p.slideIn([](const auto& to) { View::animateNamed("ResizeView", 0.3, to); }); },
         300ms},
        {"centre", [](Page& p) { View::animate(0.4, [&p] {
                                     p.sheet->setCenter({187.5, 351});
                                 }); }, 400ms},
        {"size", [](Page& p) { View::animate(0.4, [&p] {
                                   p.sheet->setBounds({0, 0, 375, 201});
                               }); }, 400ms},
        {"transform",
         [](Page& p) {
             View::animate(0.2,
                           [&p] { p.sheet->setTransform(platform::AffineTransform::scale(1.01, 1.01)); });
         },
         200ms},
        // Nested blocks: each change counts with the block it is made in.
        {"inner block",
         [](Page& p) {
             View::animate(0.2, [&p] { View::animate(0.5, [&p] { p.sheet->setCenter({187.5, 351}); }); });
         },
         500ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Page page;
        c.start(page);
        EXPECT_TRUE(page.sheet->isMoving());
        EXPECT_FALSE(page.row->isMoving()) << "only the moved view itself moves";
        EXPECT_EQ(page.window->timeUntilAtRest(), c.moving);
        EXPECT_EQ(page.tap(), page.beneath) << "the touch goes to what lies beneath the moving sheet";
        page.scope.advance(c.moving - 1ms);
        EXPECT_EQ(page.tap(), page.beneath);
        page.scope.advance(1ms);
        EXPECT_FALSE(page.sheet->isMoving());
        EXPECT_EQ(page.window->timeUntilAtRest(), platform::Duration::zero());
        EXPECT_EQ(page.tap(), page.row) << "at rest the sheet takes touches again";
    }
}

// Waiting for the views to rest stops after 10 s in all: a view that moves longer is waited for
// no further, whether its motion is one long block or one that starts itself again.
TEST(TouchWhileMovingTest, WaitingForAViewToRestStopsAfterTenSeconds) {
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "a motion that starts itself again" : "one long motion");
        Page page;
        std::function<void()> slide = [&] {
            const bool up = page.sheet->frame().minY() > 250;
            View::animate(
                again ? 3.0 : 60.0,
                [&page, up] {
                    page.sheet->setCenter({187.5, up ? 350.0 : 351.0});
                },
                [&slide, again](bool) {
                    if (again) slide();
                });
        };
        slide();
        const platform::Duration start = platform::Clock::current().monotonicNow();
        page.scope.letMovesEnd(*page.window);
        EXPECT_EQ(platform::Clock::current().monotonicNow() - start, 10s);
        EXPECT_TRUE(page.sheet->isMoving());
    }
}

TEST(TouchWhileMovingTest, FadesColoursScrollingAndLayerAnimationsNeverHoldATouchBack) {
    const struct {
        const char* name;
        std::function<void(Page&)> start;
    } cases[] = {
        {"fade", [](Page& p) { View::animate(0.4, [&p] { p.sheet->setAlpha(0.5); }); }},
        {"colour",
         [](Page& p) { View::animate(0.4, [&p] { p.sheet->setBackgroundColor(platform::Color::gray()); }); }},
        {"same place", [](Page& p) { View::animate(0.4, [&p] { p.sheet->setFrame(p.sheet->frame()); }); }},
        {"no time", [](Page& p) { p.slideIn([](const auto& to) { View::animate(0, to); }); }},
        {"bounds origin",
         [](Page& p) { View::animate(0.4, [&p] {
                           p.sheet->setBounds({0, 10, 375, 200});
                       }); }},
        {"keyed", [](Page& p) { p.sheet->addAnimation("shake", 0.5); }},
        // A layer animation's end state is no change of the block it is started in.
        {"keyed in a block",
         [](Page& p) {
             View::animate(0.4, [&p] {
                 p.sheet->addAnimation("position", 0.5, [&p] { p.sheet->setCenter({187.5, 351}); });
             });
         }},
        {"repeating keyed",
         [](Page& p) {
             p.repeat = [&p](bool finished) {
                 if (finished) p.sheet->addAnimation("marquee", 0.1, {}, p.repeat);
             };
             p.sheet->addAnimation("marquee", 0.1, {}, p.repeat);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Page page;
        c.start(page);
        page.scope.advance(120ms);
        EXPECT_EQ(page.window->timeUntilAtRest(), platform::Duration::zero());
        EXPECT_EQ(page.tap(), page.row);
    }

    // A scroll view scrolling, animated or inside a block, still takes its content's touches.
    for (const bool inBlock : {false, true}) {
        Page page;
        auto scroller = std::make_shared<platform::ScrollView>(Rect{0, 250, 375, 200});
        auto content = std::make_shared<platform::Button>(Rect{0, 0, 375, 400});
        scroller->addSubview(content);
        scroller->setContentSize({375, 400});
        page.window->addSubview(scroller);
        if (inBlock) {
            View::animate(0.4, [&] { scroller->setContentOffset({0, 50}); });
        } else {
            scroller->setContentOffset({0, 50}, true);
        }
        EXPECT_EQ(page.window->timeUntilAtRest(), platform::Duration::zero());
        EXPECT_EQ(page.tap(), content) << (inBlock ? "in a block" : "animated");
    }
}

}  // namespace
