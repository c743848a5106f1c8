/*
 * Tests LockView and TipsView on a 375 by 667 window, with fingers simulated by touch events.
 * LockViewTest loads the grid from its registered nib and attaches a RecordingDelegate that logs
 * each reported pattern and button press. After each stroke it checks the selected points, the
 * line drawing, the preview grid and the kept first pattern. point() maps digits to point centres
 * in window coordinates, and draw() strokes through them with halfway stops. The last test checks
 * that both TipsView buttons remove the overlay and that only confirming tells its delegate, after
 * the removal.
 */
#include "Classes/lock/LockView.h"

#include <gtest/gtest.h>

#include <vector>

#include "Classes/lock/GestureNibs.h"
#include "Classes/lock/LockPointButton.h"
#include "Classes/lock/TipsView.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/Window.h"

using platform::DrawCommand;
using platform::Point;
using platform::testing::PlatformTestScope;

namespace {

// Records what LockView reports: each pattern in order, including an empty one for a tap between
// points and "-1" for the redraw button, plus counts of the forgot and other-account presses.
struct RecordingDelegate : LockViewDelegate {
    std::vector<std::string> patterns;
    int resets = 0;
    int logins = 0;
    void LockViewDidClick(LockView&, const std::string& pwd) override { patterns.push_back(pwd); }
    void LockViewResetDidClick(LockView&) override { ++resets; }
    void LockViewLoginDidClick(LockView&) override { ++logins; }
};

// The centre of the grid point with this digit (1 to 9, row by row).
Point point(int digit) {
    // Columns lie 100 apart from x 87.5 and rows 100 apart from y 270. Digit 5 gives ((5-1)%3,
    // (5-1)/3) = (1, 1), so (187.5, 370). The tests rely on the nib laying the grid out at these
    // spots on this window.
    return {87.5 + 100.0 * ((digit - 1) % 3), 270.0 + 100.0 * ((digit - 1) / 3)};
}

class LockViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerGestureNibs();
        lockView = platform::Nib::loadLast<LockView>("LockView");
        // The delegate is set before the view joins the window, so the first stroke is already
        // recorded.
        lockView->delegate = delegate;
        window->addSubview(lockView);
        window->makeKeyAndVisible();
    }

    // A finger going down on the first point, through the others (with a stop half way
    // between each two), and up on the last.
    void draw(const std::vector<Point>& through) {
        window->touchDown(through.front());
        for (size_t i = 1; i < through.size(); ++i) {
            const Point from = through[i - 1], to = through[i];
            // The halfway stop between 4 at (87.5, 370) and 6 at (287.5, 370) falls at (187.5,
            // 370), the centre of 5, so a stroke straight across a point picks it up.
            window->touchMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
            window->touchMove(to);
        }
        window->touchUp(through.back());
    }
    void drawDigits(const std::vector<int>& digits) {
        std::vector<Point> through;
        for (int digit : digits) through.push_back(point(digit));
        draw(through);
    }
    // Whether each point is selected, in the order given: index 0 is digit 1.
    std::vector<bool> selected(const std::vector<std::shared_ptr<platform::Button>>& points) {
        std::vector<bool> states;
        for (const auto& p : points) states.push_back(p->isSelected());
        return states;
    }

    PlatformTestScope scope;
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<LockView> lockView;
};

// No point selected, the state expected after a stroke ends.
const std::vector<bool> kNone(9, false);

TEST_F(LockViewTest, AStrokeJoinsThePointsItPassesInTouchOrderAndClearsTheGrid) {
    drawDigits({1, 2, 3, 6, 9});

    EXPECT_EQ(delegate->patterns, (std::vector<std::string>{"12369"}));
    // Once the finger lifts, the points are unselected, and the joined buttons and the finger
    // point are reset.
    EXPECT_EQ(selected(lockView->btns()), kNone);
    EXPECT_TRUE(lockView->buttons().empty());
    EXPECT_EQ(lockView->currentPoint(), Point{});
    EXPECT_TRUE(lockView->drawing().commands().empty());  // the line goes with the finger
    // The preview shows the stroke.
    EXPECT_EQ(selected(lockView->titleBtns()),
              (std::vector<bool>{true, true, true, false, false, true, false, false, true}));
}

TEST_F(LockViewTest, ThePatternTakesEachPointOnceAndOnlyPointsTouched) {
    // Back over 1, and a straight line from 4 to 6 that crosses 5 without lifting.
    draw({point(1), point(2), point(1), point(4), point(6), point(8)});
    // A tap between the points.
    draw({{137.5, 320}});
    // A touch that starts on a point and lifts without moving.
    draw({point(5)});

    // Across the three strokes, 1 is not taken twice and 5 comes from the halfway stop between 4
    // and 6. The tap at (137.5, 320), halfway between 1 and 5, reports an empty pattern, and a
    // touch that never moves still reports its point.
    EXPECT_EQ(delegate->patterns, (std::vector<std::string>{"124568", "", "5"}));
}

TEST_F(LockViewTest, StrokesOfFewerThanFourPointsLeaveThePreviewAlone) {
    // The four-point stroke updates the preview; the three-point stroke after it is reported but
    // leaves the preview as it was.
    drawDigits({7, 8, 9, 6});
    drawDigits({1, 2, 3});

    EXPECT_EQ(delegate->patterns, (std::vector<std::string>{"7896", "123"}));
    // Indices 5 to 8 are digits 6 to 9, the points of the 7896 stroke.
    EXPECT_EQ(selected(lockView->titleBtns()),
              (std::vector<bool>{false, false, false, false, false, true, true, true, true}));
    EXPECT_EQ(selected(lockView->btns()), kNone);
}

TEST_F(LockViewTest, TheLineRunsThroughTheCentresToTheFinger) {
    window->touchDown(point(1));
    // A point is selected as soon as the finger goes down on it.
    EXPECT_TRUE(lockView->gBtn(0)->isSelected());
    window->touchMove(point(5));
    window->touchMove({340, 540});

    const auto strokes = lockView->drawing().commandsOfKind(DrawCommand::Kind::Stroke);
    ASSERT_EQ(strokes.size(), 1u);
    const auto& stroke = strokes.front();
    // Drawn 10 wide in the points' stroke colour.
    EXPECT_EQ(stroke.lineWidth, 10);
    EXPECT_EQ(stroke.color, LockPointButton::strokeColor());
    std::vector<Point> points;
    for (const auto& element : stroke.path.elements()) points.push_back(element.point);
    // The path's last element follows the finger, off any point.
    EXPECT_EQ(points, (std::vector<Point>{point(1), point(5), {340, 540}}));

    window->touchUp({340, 540});
    // Lifting the finger clears the drawing.
    EXPECT_TRUE(lockView->drawing().commands().empty());
}

TEST_F(LockViewTest, ACancelledStrokeReportsNothingAndLeavesNothingForTheNext) {
    window->touchDown(point(1));
    window->touchMove(point(2));
    window->touchMove(point(3));
    window->touchCancel();  // a call comes in

    // A cancel reports nothing and clears the selection, the joined buttons and the drawing.
    EXPECT_TRUE(delegate->patterns.empty());
    EXPECT_EQ(selected(lockView->btns()), kNone);
    EXPECT_TRUE(lockView->buttons().empty());
    EXPECT_TRUE(lockView->drawing().commands().empty());

    // The next drawing is only what it touches, and may use the same points again.
    drawDigits({3, 2, 5, 8});
    EXPECT_EQ(delegate->patterns, (std::vector<std::string>{"3258"}));
}

TEST_F(LockViewTest, TheRedrawButtonAsksForANewStartAndHidesItself) {
    auto reset = lockView->resetBtn();
    reset->setHidden(false);
    lockView->titleLB()->setText("与上一次不一致，请重新绘制");

    // The tap lands on the button itself.
    EXPECT_EQ(window->tap(reset->center()), reset);

    // The redraw is reported as the pattern "-1", not through a call of its own.
    EXPECT_EQ(delegate->patterns, (std::vector<std::string>{"-1"}));
    EXPECT_TRUE(reset->isHidden());
    // The title is set to two spaces rather than emptied.
    EXPECT_EQ(lockView->titleLB()->text(), "  ");
}

TEST_F(LockViewTest, TheFirstStrokeOfFourPointsIsKeptUntilTheRedrawButton) {
    // firstPwd takes the first stroke of four or more points and keeps it through later strokes
    // until the redraw button clears it.
    EXPECT_EQ(lockView->firstPwd(), "");
    drawDigits({1, 2, 3});  // too short
    EXPECT_EQ(lockView->firstPwd(), "");
    drawDigits({1, 2, 3, 6});
    EXPECT_EQ(lockView->firstPwd(), "1236");
    drawDigits({7, 8, 9, 6, 3});  // a later one does not replace it
    drawDigits({4, 5});
    EXPECT_EQ(lockView->firstPwd(), "1236");

    auto reset = lockView->resetBtn();
    reset->setHidden(false);
    window->tap(reset->center());
    EXPECT_EQ(lockView->firstPwd(), "");
    drawDigits({9, 8, 7, 4});
    EXPECT_EQ(lockView->firstPwd(), "9874");
}

TEST_F(LockViewTest, TheForgotAndOtherAccountButtonsTellTheDelegate) {
    // Unhidden so that the tap can reach it.
    lockView->otherLoginBtn()->setHidden(false);
    window->tap(lockView->forgetBtn()->center());
    window->tap(lockView->otherLoginBtn()->center());
    EXPECT_EQ(delegate->resets, 1);
    EXPECT_EQ(delegate->logins, 1);
    // Neither button reports a pattern.
    EXPECT_TRUE(delegate->patterns.empty());
}

struct TipsDelegate : TipsViewDelegate {
    std::vector<bool> overlayGoneWhenCalled;
    // Notes whether the overlay had already left its superview when the confirm call came.
    void DoneBtnClick(TipsView& view) override {
        overlayGoneWhenCalled.push_back(view.superview() == nullptr);
    }
};

TEST(TipsViewTest, ConfirmRemovesTheOverlayBeforeTellingTheDelegateAndCancelOnlyRemovesIt) {
    PlatformTestScope scope;
    registerGestureNibs();
    auto window = std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    auto delegate = std::make_shared<TipsDelegate>();

    auto tips = platform::Nib::loadLast<TipsView>("TipsView");
    // Black at 40% opacity behind the dialog.
    EXPECT_EQ(tips->backgroundColor(), platform::Color::black().withAlpha(0.4));
    tips->delegate = delegate;
    window->addSubview(tips);
    const auto content = tips->contentView();
    // Finds a button among the content view's subviews by its title; null when none matches.
    auto buttonTitled = [&](const std::string& title) {
        for (const auto& sub : content->subviews()) {
            auto button = std::dynamic_pointer_cast<platform::Button>(sub);
            if (button && button->currentTitle() == title) return button;
        }
        return std::shared_ptr<platform::Button>();
    };

    // The button's centre is converted from the content view to window coordinates for the tap.
    window->tap(content->convertPointToView(buttonTitled("取消")->center(), nullptr));
    EXPECT_EQ(tips->superview(), nullptr);
    // Cancel removes the overlay without calling the delegate.
    EXPECT_TRUE(delegate->overlayGoneWhenCalled.empty());

    // Added again, so the confirm button can be tried on the same view.
    window->addSubview(tips);
    window->tap(content->convertPointToView(buttonTitled("重新登录")->center(), nullptr));
    // One call, made after the overlay was already removed.
    EXPECT_EQ(delegate->overlayGoneWhenCalled, (std::vector<bool>{true}));
}

}  // namespace
