/*
 * Tests Button touch handling, action registration, titles that follow the control state, and
 * layout, inside a window → panel → button hierarchy. The fixture puts a tap recognizer on the
 * panel, so a test can check that a tap on an enabled button runs the button's actions and not the
 * recognizer, while taps beside the button or on a disabled one reach the panel. Window tap,
 * touchDown, touchMove and touchUp hit-test in window coordinates.
 */
#include "Platform/UIKit/Button.h"

#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/TapGestureRecognizer.h"
#include "Platform/UIKit/Window.h"

using platform::testing::PlatformTestScope;

namespace {

// A target for addTarget: goClick takes no argument, and sender receives the control and records
// its tag.
struct Screenlike : platform::Responder {
    void goClick() { ++clicks; }
    void sender(platform::Control& control) { lastTag = control.tag(); }
    int clicks = 0;
    int64_t lastTag = 0;
};

struct ButtonFixture : ::testing::Test {
    PlatformTestScope scope;
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>();
    std::shared_ptr<platform::View> panel =
        std::make_shared<platform::View>(platform::Rect{0, 150, 375, 300});
    std::shared_ptr<platform::Button> button =
        std::make_shared<platform::Button>(platform::Rect{20, 100, 335, 50});
    int backgroundTaps = 0;

    ButtonFixture() {
        window->addSubview(panel);
        panel->addSubview(button);
        // A tap on the background closes the keyboard; it must not swallow the button's taps.
        panel->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>(
            [this](platform::GestureRecognizer&) { ++backgroundTaps; }));
    }
};

}  // namespace

TEST_F(ButtonFixture, TapInsideRunsTouchUpInsideAndNotTheBackgroundRecognizer) {
    int clicks = 0;
    button->addAction(platform::ControlEvent::TouchUpInside, [&](platform::Control&) { ++clicks; });
    // The panel is at window y 150 and the button at panel y 100, so the button covers window x
    // 20–355, y 250–300, and (40, 270) lands on it.
    EXPECT_EQ(window->tap({40, 270}), button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backgroundTaps, 0);
    // The highlight clears once the touch ends.
    EXPECT_FALSE(button->isHighlighted());

    // (40, 160) is inside the panel (y 150–450) but above the button, so only the recognizer
    // fires.
    window->tap({40, 160});  // beside the button
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backgroundTaps, 1);
}

TEST_F(ButtonFixture, DisabledButtonRunsNothingAndTheTapFallsThrough) {
    int clicks = 0;
    button->addAction(platform::ControlEvent::TouchUpInside, [&](platform::Control&) { ++clicks; });
    button->setEnabled(false);
    // A disabled button is skipped in hit testing, so the tap returns the panel and its recognizer
    // fires.
    EXPECT_EQ(window->tap({40, 270}), panel);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(backgroundTaps, 1);
    button->setEnabled(true);
    window->tap({40, 270});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, DragFarOutsideEndsAsTouchUpOutside) {
    std::string events;
    button->addAction(platform::ControlEvent::TouchDown, [&](platform::Control&) { events += "down "; });
    button->addAction(platform::ControlEvent::TouchUpInside,
                      [&](platform::Control&) { events += "inside "; });
    button->addAction(platform::ControlEvent::TouchUpOutside,
                      [&](platform::Control&) { events += "outside "; });
    window->touchDown({40, 270});
    EXPECT_TRUE(button->isHighlighted());
    // (40, 600) is far below the button, so the highlight drops and the release counts as outside.
    window->touchMove({40, 600});
    EXPECT_FALSE(button->isHighlighted());
    window->touchUp({40, 600});
    EXPECT_EQ(events, "down outside ");
}

TEST_F(ButtonFixture, KeyedActionsAndTargetsReplaceTheirEarlierSelvesAndDieWithTheTarget) {
    auto screen = std::make_shared<Screenlike>();
    button->addTarget(screen, &Screenlike::goClick, platform::ControlEvent::TouchUpInside);
    button->addTarget(screen, &Screenlike::goClick, platform::ControlEvent::TouchUpInside);
    button->addTarget(screen, &Screenlike::sender, platform::ControlEvent::TouchUpInside);
    int tagged = 0;
    button->addAction(platform::ControlEvent::TouchUpInside, [&](platform::Control&) { tagged += 1; },
                      {nullptr, "track"});
    button->addAction(platform::ControlEvent::TouchUpInside, [&](platform::Control&) { tagged += 10; },
                      {nullptr, "track"});
    // The same target and method added twice counts once, and the second action keyed "track"
    // replaces the first, so three remain: goClick, sender and the +10 lambda.
    EXPECT_EQ(button->actionCount(platform::ControlEvent::TouchUpInside), 3u);

    button->setTag(42);
    button->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_EQ(screen->clicks, 1);
    EXPECT_EQ(screen->lastTag, 42);
    // Only the replacing keyed action ran.
    EXPECT_EQ(tagged, 10);

    // Removing by key leaves the two target actions; after the target is freed, sendActions calls
    // neither.
    button->removeActions(platform::ControlEvent::TouchUpInside, {nullptr, "track"});
    std::weak_ptr<Screenlike> weak = screen;
    screen.reset();
    EXPECT_TRUE(weak.expired()) << "the button does not keep its target alive";
    button->sendActions(platform::ControlEvent::TouchUpInside);  // nothing left to call, nothing crashes
    EXPECT_EQ(tagged, 10);
}

// The first handler detaches the button and drops the fixture's reference, yet the second handler
// still runs in the same tap.
TEST_F(ButtonFixture, AHandlerMayReleaseTheScreenHoldingTheButton) {
    int clicks = 0;
    button->addAction(platform::ControlEvent::TouchUpInside, [&](platform::Control&) {
        button->removeFromSuperview();
        button.reset();
        ++clicks;
    });
    button->addAction(platform::ControlEvent::TouchUpInside, [&](platform::Control&) { ++clicks; });
    window->tap({40, 270});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button, nullptr);
}

// Titles and colours not set for a state fall back to Normal: Disabled gives 登录, and the colour
// goes back to white when the touch ends.
TEST_F(ButtonFixture, TitlesAndColoursFollowTheStateWithNormalAsFallback) {
    button->setTitle("登录");
    button->setTitleColor(platform::Color::white());
    button->setTitle("已选", platform::ControlState::Selected);
    button->setTitleColor(platform::Color::lightGray(), platform::ControlState::Highlighted);
    EXPECT_EQ(button->titleLabel()->text(), "登录");
    EXPECT_EQ(button->title(platform::ControlState::Disabled), "登录");

    button->setSelected(true);
    EXPECT_EQ(button->currentTitle(), "已选");
    EXPECT_EQ(button->titleLabel()->text(), "已选");
    button->setSelected(false);
    window->touchDown({40, 270});
    EXPECT_EQ(button->titleLabel()->textColor(), platform::Color::lightGray());
    window->touchUp({40, 270});
    EXPECT_EQ(button->titleLabel()->textColor(), platform::Color::white());
}

TEST_F(ButtonFixture, LaysOutImageAndTitleCentredAndSizesToThem) {
    scope.images().registerImage("shouji", {20, 25});
    auto plain = std::make_shared<platform::Button>(platform::Rect{0, 0, 200, 50});
    plain->setImage(platform::Image::named("shouji"));
    plain->setTitle("注册账户");  // 4 × 15 = 60 wide, 18 high
    plain->layoutIfNeeded();
    // Image 20 + title 60 = 80 wide, centred in 200, starts at x (200 − 80) / 2 = 60; image y =
    // (50 − 25) / 2 = 12.5, title at x 80 and y = (50 − 18) / 2 = 16.
    EXPECT_EQ(plain->imageView()->frame(), (platform::Rect{60, 12.5, 20, 25}));
    EXPECT_EQ(plain->titleLabel()->frame(), (platform::Rect{80, 16, 60, 18}));
    // The fitted size is the combined width 80 and the taller of the two heights, 25.
    EXPECT_EQ(plain->sizeThatFits({}), (platform::Size{80, 25}));

    plain->setImageEdgeInsets({-25, 0, 0, 0});
    plain->layoutIfNeeded();
    // The top inset of −25 moves the centred image up by half of it: 12.5 − 12.5 = 0.
    EXPECT_EQ(plain->imageView()->frame().y(), 0);
}
