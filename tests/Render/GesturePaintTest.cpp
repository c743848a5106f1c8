#include <gtest/gtest.h>

#include "Classes/lock/GestureNibs.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/UIKit/ViewSearch.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::RenderScope;

// The stroke's colour, RGB (122, 203, 241), on the dark grid (antialiased edges left out).
bool strokeInk(QColor c) {
    return std::abs(c.red() - 122) < 12 && std::abs(c.green() - 203) < 12 && std::abs(c.blue() - 241) < 12;
}

// The unlock screen while a finger draws: the line runs from the first point through the
// second to the finger, and nowhere else.
TEST(GesturePaintTest, TheStrokeIsPaintedFromPointToPointToTheFinger) {
    RenderScope scope;
    registerGestureNibs();
    scope.platform.defaults().setObject(platform::Value("13800000001"), SessionKey::kUserMobile);
    auto unlock = std::make_shared<GestureViewController>();
    scope.window->setRootViewController(unlock);
    scope.platform.runUntilIdle();
    // The grid as it shows in the window.
    std::shared_ptr<LockView> grid;
    for (const auto& view : platform::showingViews(*scope.window)) {
        if (auto found = std::dynamic_pointer_cast<LockView>(view)) grid = std::move(found);
    }
    ASSERT_TRUE(grid);
    const auto& lock = *grid;
    auto centre = [&](int index) { return lock.convertPointToView(lock.gBtn(index)->center(), nullptr); };

    EXPECT_FALSE(render::testing::inkBox(scope.paint(), strokeInk).has_value());

    scope.window->touchDown(centre(0));
    scope.window->touchMove(centre(1));
    scope.window->touchMove({centre(1).x, centre(1).y + 60});  // below the second point
    scope.platform.runUntilIdle();
    const QImage image = scope.paint();

    // Below the second point (outside its ring) the 10-point line runs down to the finger;
    // half way between the two points it runs across; the third point's column has none.
    const auto down =
        render::testing::inkBox(image, strokeInk, QRectF(centre(1).x - 20, centre(1).y + 34, 40, 200));
    ASSERT_TRUE(down.has_value());
    EXPECT_NEAR(down->left(), centre(1).x - 5, 1);
    EXPECT_NEAR(down->right(), centre(1).x + 5, 1);
    EXPECT_NEAR(down->bottom(), centre(1).y + 60, 1);
    const auto across = render::testing::inkBox(
        image, strokeInk, QRectF((centre(0).x + centre(1).x) / 2 - 2, centre(0).y - 20, 4, 40));
    ASSERT_TRUE(across.has_value());
    EXPECT_NEAR(across->top(), centre(0).y - 5, 1);
    EXPECT_NEAR(across->bottom(), centre(0).y + 5, 1);
    EXPECT_FALSE(render::testing::inkBox(image, strokeInk, QRectF(centre(2).x - 40, 0, 80, 667)).has_value());

    scope.window->touchUp({centre(1).x, centre(1).y + 60});
    scope.platform.runUntilIdle();
    EXPECT_FALSE(render::testing::inkBox(scope.paint(), strokeInk).has_value());
}

}  // namespace
