// A drag scrolls wherever it starts, on a button too, while a touch that stays put is the
// control's: the window gives a touch that begins on a control to the drags of the scroll views
// it lies in (and to no other recogniser above it), and a drag that begins takes the touch from
// the control.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/Switch.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TapGestureRecognizer.h"
#include "Platform/UIKit/Window.h"

using platform::ControlEvent;
using platform::Point;
using platform::Rect;
using platform::testing::PlatformTestScope;

namespace {

// A finger down at `from`, through the points between, up at `to`.
void drag(platform::Window& window, Point from, Point to, int steps = 6) {
    window.touchDown(from);
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        window.touchMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    window.touchUp(to);
}

// A button that notes the events it sends.
std::shared_ptr<platform::Button> tracedButton(const Rect& frame, std::vector<std::string>& events) {
    auto button = std::make_shared<platform::Button>(frame);
    button->setTitle("总资产");
    button->addAction(ControlEvent::TouchDown, [&events](platform::Control&) { events.push_back("down"); });
    button->addAction(ControlEvent::TouchUpInside,
                      [&events](platform::Control&) { events.push_back("up inside"); });
    button->addAction(ControlEvent::TouchCancel,
                      [&events](platform::Control&) { events.push_back("cancel"); });
    return button;
}

// A page of a phone's size: a scroll view taller in content than the screen, a button in it, and
// a tap recogniser on the page behind them both (the login's tap that ends editing).
struct ButtonInScrollView {
    PlatformTestScope scope;
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>(Rect{0, 0, 375, 667});
    std::shared_ptr<platform::View> page = std::make_shared<platform::View>(Rect{0, 0, 375, 667});
    std::shared_ptr<platform::ScrollView> scroll =
        std::make_shared<platform::ScrollView>(Rect{0, 0, 375, 667});
    std::vector<std::string> events;
    std::shared_ptr<platform::Button> button = tracedButton({0, 280, 375, 44}, events);
    int pageTaps = 0;

    ButtonInScrollView() {
        window->addSubview(page);
        page->addSubview(scroll);
        scroll->setContentSize({375, 2000});
        scroll->addSubview(button);
        page->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>(
            [this](platform::GestureRecognizer&) { ++pageTaps; }));
    }
};

}  // namespace

TEST(DragOverControlTest, ADragFromAButtonScrollsAndTheButtonSendsNoAction) {
    ButtonInScrollView f;
    drag(*f.window, {187, 300}, {187, 100});
    EXPECT_EQ(f.scroll->contentOffset(), (Point{0, 200}));
    EXPECT_EQ(f.events, (std::vector<std::string>{"down", "cancel"}));
    EXPECT_FALSE(f.button->isHighlighted()) << "the button let go as the drag began";
    EXPECT_EQ(f.pageTaps, 0);

    // Downward, from the top: the content follows past its edge and springs back.
    f.events.clear();
    f.scroll->setContentOffset({0, 0});
    f.window->touchDown({187, 300});
    f.window->touchMove({187, 400});
    EXPECT_LT(f.scroll->contentOffset().y, 0) << "pulled down from the button";
    f.window->touchUp({187, 400});
    EXPECT_EQ(f.events, (std::vector<std::string>{"down", "cancel"}));
}

TEST(DragOverControlTest, TheButtonLetsGoAsTheDragBeginsWhileTheFingerIsStillDown) {
    ButtonInScrollView f;
    f.window->touchDown({187, 300});
    ASSERT_TRUE(f.button->isHighlighted()) << "held by the finger";

    f.window->touchMove({187, 260});  // past the drag's threshold, the finger still on the button
    EXPECT_GT(f.scroll->contentOffset().y, 0) << "the drag began";
    EXPECT_FALSE(f.button->isHighlighted()) << "let go at once, not when the finger lifts";
    EXPECT_EQ(f.events, (std::vector<std::string>{"down", "cancel"}));

    f.window->touchMove({187, 300});  // back where it came down: the touch stays the drag's
    EXPECT_FALSE(f.button->isHighlighted());
    f.window->touchUp({187, 300});
    EXPECT_EQ(f.events, (std::vector<std::string>{"down", "cancel"})) << "nothing sent at the lift";
}

TEST(DragOverControlTest, ATouchThatStaysWithinTheThresholdIsTheButtonsTapAndNoOtherRecognisersTap) {
    ButtonInScrollView f;
    f.window->tap({187, 300});
    EXPECT_EQ(f.events, (std::vector<std::string>{"down", "up inside"}));
    EXPECT_EQ(f.pageTaps, 0) << "the page's tap never takes a button's tap";

    // A finger that wanders less than the drag threshold still taps.
    f.events.clear();
    drag(*f.window, {187, 300}, {187, 308});
    EXPECT_EQ(f.scroll->contentOffset(), (Point{0, 0}));
    EXPECT_EQ(f.events, (std::vector<std::string>{"down", "up inside"}));

    // Beside the button, the page's tap is the page's.
    f.window->tap({187, 500});
    EXPECT_EQ(f.pageTaps, 1);

    // Sideways in a scroll view that scrolls only up and down: no drag begins, and the touch
    // stays the button's.
    f.events.clear();
    drag(*f.window, {100, 300}, {150, 300});
    EXPECT_EQ(f.scroll->contentOffset(), (Point{0, 0}));
    EXPECT_EQ(f.events, (std::vector<std::string>{"down", "up inside"}));
}

TEST(DragOverControlTest, ASwitchInAScrollViewStillSwitchesOnATapAndScrollsOnADrag) {
    ButtonInScrollView f;
    auto gesture = std::make_shared<platform::Switch>(Rect{300, 400, 51, 31});
    f.scroll->addSubview(gesture);
    int changes = 0;
    gesture->addAction(ControlEvent::ValueChanged, [&](platform::Control&) { ++changes; });

    f.window->tap({325, 415});
    EXPECT_TRUE(gesture->isOn());
    EXPECT_EQ(changes, 1);

    drag(*f.window, {325, 415}, {325, 215});
    EXPECT_EQ(f.scroll->contentOffset(), (Point{0, 200}));
    EXPECT_TRUE(gesture->isOn()) << "a drag does not flip it";
    EXPECT_EQ(changes, 1);
}

namespace {

// A table of rows with a horizontal pager of buttons at its head, as a home page with its banner.
class Rows : public platform::TableViewDataSource {
public:
    int64_t numberOfRowsInSection(platform::TableView&, int64_t) override { return 30; }
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView&,
                                                                   const platform::IndexPath&) override {
        return std::make_shared<platform::TableViewCell>();
    }
};

}  // namespace

TEST(DragOverControlTest, AHorizontalPagerInsideAVerticalTableEachTakesItsOwnAxisFromAButton) {
    PlatformTestScope scope;
    auto window = std::make_shared<platform::Window>(Rect{0, 0, 375, 667});
    auto table = std::make_shared<platform::TableView>(Rect{0, 0, 375, 667});
    const auto rows = std::make_shared<Rows>();
    table->setDataSource(rows);
    auto pager = std::make_shared<platform::ScrollView>(Rect{0, 0, 375, 160});
    pager->setPagingEnabled(true);
    pager->setContentSize({3 * 375, 160});
    std::vector<std::string> events;
    for (int page = 0; page < 3; ++page) pager->addSubview(tracedButton({375.0 * page, 0, 375, 160}, events));
    table->setTableHeaderView(pager);
    window->addSubview(table);
    table->reloadData();
    window->layoutIfNeeded();

    drag(*window, {300, 80}, {50, 80});  // sideways from a page's button
    EXPECT_EQ(pager->contentOffset(), (Point{375, 0})) << "the pager turns a page";
    EXPECT_EQ(table->contentOffset(), (Point{0, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "cancel"}));

    events.clear();
    drag(*window, {187, 140}, {187, 40});  // up from the same button
    EXPECT_EQ(pager->contentOffset(), (Point{375, 0}));
    EXPECT_EQ(table->contentOffset(), (Point{0, 100})) << "the table scrolls";
    EXPECT_EQ(events, (std::vector<std::string>{"down", "cancel"}));
}
