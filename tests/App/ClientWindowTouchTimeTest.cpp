// The desktop window judges a touch at the moment its event happened, on the client's clock:
// a second tap that waited in the queue while the client painted is not taken as a late one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>

#include "App/ClientWindow.h"
#include "App/InputEventClock.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Window.h"
#include "Render/FrameRenderer.h"
#include "Render/GuiRuntime.h"
#include "Render/ImageLibrary.h"

using namespace std::chrono_literals;
using platform::Duration;

namespace {

Duration monotonicNow() {
    return platform::Clock::current().monotonicNow();
}

// Within a millisecond: the estimate gives way by a millisecond a second.
::testing::AssertionResult withinAMillisecond(Duration moment, Duration expected) {
    if (std::chrono::abs(moment - expected) <= 1ms) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "off by " << (moment - expected).count() << " ns";
}

TEST(InputEventClockTest, PlacesEachEventWhenItHappenedOnTheClientsClock) {
    platform::testing::PlatformTestScope scope;
    InputEventClock clock;
    const Duration start = monotonicNow();
    EXPECT_EQ(clock.momentOf(5000), start) << "the first event is taken as handled when it happened";
    scope.clock().advance(300ms);
    EXPECT_TRUE(withinAMillisecond(clock.momentOf(5100), start + 100ms)) << "handled 0.2 s after it happened";
    EXPECT_EQ(clock.momentOf(0), monotonicNow()) << "an event without a time happens now";

    // An event handled with less delay than any before shows that those had waited: the
    // offset is learnt again, and nothing is placed after now.
    EXPECT_EQ(clock.momentOf(5350), monotonicNow());
    scope.clock().advance(20ms);
    EXPECT_TRUE(withinAMillisecond(clock.momentOf(5360), monotonicNow() - 10ms));

    // The window system's clock jumps back (another clock, a wrap-around): it is learnt afresh.
    scope.clock().advance(100ms);
    EXPECT_EQ(clock.momentOf(20), monotonicNow());
    scope.clock().advance(50ms);
    EXPECT_TRUE(withinAMillisecond(clock.momentOf(40), monotonicNow() - 30ms));
    // So it is when an event would have waited far longer than any paint takes.
    scope.clock().advance(30s);
    EXPECT_EQ(clock.momentOf(100), monotonicNow());
}

// Page A's row pushes page B, whose row stands where A's was; mouse events carry the window
// system's times, 1 ms each.
class ClientWindowTouchTimeTest : public ::testing::Test {
protected:
    ClientWindowTouchTimeTest() {
        a->loadViewIfNeeded();
        auto openB = std::make_shared<platform::Button>(platform::Rect{0, 200, 375, 100});
        openB->addAction(platform::ControlEvent::TouchUpInside,
                         [this](platform::Control&) { stack->pushViewController(b, true); });
        a->view()->addSubview(openB);
        b->loadViewIfNeeded();
        row = std::make_shared<platform::Button>(platform::Rect{0, 200, 375, 100});
        row->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control&) { ++rowTaps; });
        b->view()->addSubview(row);
        window->setRootViewController(stack);
        window->makeKeyAndVisible();
        scope.runUntilIdle();
    }

    // A click whose press and release happened at `timestamp` (milliseconds), sent now.
    void clickStamped(uint64_t timestamp) {
        const QPointF at(187, 280);
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, at, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier, &mouse);
            event.setTimestamp(timestamp);
            QCoreApplication::sendEvent(&client, &event);
        }
    }

    struct GuiApplication {
        GuiApplication() { render::ensureGuiApplication(); }
    } gui;
    platform::testing::PlatformTestScope scope;
    render::FrameRenderer renderer{std::make_shared<render::ImageLibrary>()};
    std::shared_ptr<platform::ViewController> a = std::make_shared<platform::ViewController>();
    std::shared_ptr<platform::ViewController> b = std::make_shared<platform::ViewController>();
    std::shared_ptr<platform::NavigationController> stack =
        std::make_shared<platform::NavigationController>(a);
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>();
    ClientWindow client{renderer, [this] { return window; }};
    // The test's own mouse, torn down before Qt's application (see ClientWindowKeysTest).
    QPointingDevice mouse{QStringLiteral("test mouse"),
                          2,
                          QInputDevice::DeviceType::Mouse,
                          QPointingDevice::PointerType::Generic,
                          QInputDevice::Capability::Position,
                          1,
                          3};
    std::shared_ptr<platform::Button> row;
    int rowTaps = 0;
};

TEST_F(ClientWindowTouchTimeTest, ASecondClickThatCameDuringThePushIsDroppedHoweverLateItIsHandled) {
    clickStamped(1000);
    ASSERT_EQ(stack->topViewController(), b);
    // The client paints and does its work for half a second; the second click came 0.2 s after
    // the first, in the 0.35 s of the push, and waited.
    scope.advance(500ms);
    clickStamped(1200);
    EXPECT_EQ(rowTaps, 0) << "the click that came during the push reached the page it opened";

    // A click that came after the push had ended is taken, also when handled late.
    scope.advance(100ms);
    clickStamped(1550);
    EXPECT_EQ(rowTaps, 1);
}

}  // namespace
