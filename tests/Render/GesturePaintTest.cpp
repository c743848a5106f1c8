#include <gtest/gtest.h>

#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/lock/GestureNibs.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/lock/SetGestureController.h"
#include "Classes/lock/VerfiyGestureController.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/ui/DarkNavigationBar.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/NavigationItem.h"
#include "Platform/UIKit/ViewSearch.h"
#include "RenderTestSupport.h"
#include "tests/Classes/lock/GestureTestSupport.h"

namespace {

using render::testing::contrastRatio;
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

// How a title (or a bar button) stands out from the bar behind it: its commonest ink against
// the bar's colour just above it.
double contrastOnBar(const QImage& image, const platform::View& view) {
    const QRectF frame = RenderScope::frameOf(view);
    const QColor ground =
        image.pixelColor(int(frame.center().x() * 2), int(platform::kStatusBarHeight + 2) * 2);
    const auto ink = render::testing::commonestInk(image, frame, ground, 2, 12);
    return ink ? contrastRatio(*ink, ground) : 1;
}

// The gesture screens push on the 我的 tab's stack, whose page made the bar dark under the
// bar's picture. While one shows, without the picture, its black title, its bar buttons and
// the clock stand out from a plain light bar; back on the page behind, the bar is the page's
// again, dark with its picture under the white title.
TEST(GesturePaintTest, TheGestureScreensTitlesReadOnTheirBarWhichIsGivenBackAfterwards) {
    for (const bool verify : {false, true}) {
        SCOPED_TRACE(verify ? "验证手势密码" : "设置手势密码");
        RenderScope scope;
        registerGestureNibs();
        scope.platform.defaults().setObject(platform::Value("login-1"), SessionKey::loginToken);
        scope.platform.defaults().setObject(platform::Value("13800000001"), SessionKey::kUserMobile);
        auto mine = std::make_shared<platform::ViewController>();
        auto stack = std::make_shared<MainNavigationController>(mine);
        scope.window->setRootViewController(stack);
        scope.platform.runUntilIdle();
        useDarkNavigationBar(*mine);
        const auto mineTitle = setTitleForNavigation(*mine, "账户中心");
        auto& bar = stack->navigationBar();

        std::shared_ptr<platform::ViewController> gesture;
        if (verify) {
            ASSERT_TRUE(GestureStore::setCurrentPattern("1236"));
            auto screen = std::make_shared<VerfiyGestureController>();
            screen->setType(1);
            gesture = screen;
        } else {
            gesture = std::make_shared<SetGestureController>();
        }
        stack->pushViewController(gesture, false);
        scope.platform.runUntilIdle();
        const auto title = std::dynamic_pointer_cast<platform::Label>(gesture->navigationItem().titleView());
        ASSERT_TRUE(title);
        QImage image = scope.paint();
        EXPECT_GE(contrastOnBar(image, *title), 3.0) << "the title";
        ASSERT_TRUE(bar.backButton());
        EXPECT_GE(contrastOnBar(image, *bar.backButton()), 3.0) << "the back arrow";
        EXPECT_GE(render::testing::statusBarContrast(image), 3.0) << "the clock";

        if (verify) {
            // The right pattern opens the set screen, on the same light bar, and its back arrow
            // leads back to this one, still light.
            gesturetest::drawPattern(*scope.window, "1236");
            scope.platform.runUntilIdle();
            ASSERT_EQ(stack->viewControllers().size(), 3u);
            const auto set = stack->topViewController();
            EXPECT_GE(contrastOnBar(scope.paint(), *set->navigationItem().titleView()), 3.0)
                << "on the set screen";
            stack->popViewController(false);
            scope.platform.runUntilIdle();
            EXPECT_GE(contrastOnBar(scope.paint(), *title), 3.0) << "back on the verify screen";
        }

        stack->popViewController(false);
        scope.platform.runUntilIdle();
        image = scope.paint();
        EXPECT_GE(contrastOnBar(image, *mineTitle), 3.0) << "the page behind";
        EXPECT_EQ(bar.barTintColor(), platform::Color::black());
        EXPECT_EQ(bar.backgroundImage().name(), MainNavigationController::kBarImageName);
        EXPECT_EQ(bar.tintColor(), platform::Color::white());
    }
}

}  // namespace
