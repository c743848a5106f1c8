// A tab shell asked for beneath the unlock: held by the unlock, then presented from the screen
// that asked, once the right pattern let the user in; dropped when that screen has gone.
#include "Classes/common/TabShellPresentation.h"

#include <gtest/gtest.h>

#include <memory>

#include "Classes/lock/LockRoutes.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Platform/Testing/ScreenDriver.h"
#include "support/ShellTestSupport.h"
#include "tests/Classes/lock/GestureTestSupport.h"

using platform::Value;
using platform::ViewController;

// Runs two cases with a logged-in user whose lock is switched on. In each, a screen is pushed onto
// the main stack and the unlock is presented over it. presentTabShell from that screen must wait
// behind the unlock. After the right pattern, the shell appears from the stack on the third tab,
// or nothing appears if the asking screen was freed meanwhile.
TEST(TabShellPresentationTest, AShellAskedForBeneathTheUnlockComesAfterTheRightPatternFromAScreenStillThere) {
    for (const bool presenterGone : {false, true}) {
        SCOPED_TRACE(presenterGone ? "the screen that asked has gone" : "the screen that asked is there");
        shelltest::ShellScope scope;
        auto& defaults = scope.platform.defaults();
        defaults.setObject(Value("login-1"), SessionKey::loginToken);
        defaults.setObject(Value("13800000001"), SessionKey::kUserMobile);
        // The stored pattern 1236 is the one drawn on the grid later to unlock.
        ASSERT_TRUE(GestureStore::setCurrentPattern("1236"));
        GestureStore::switchLockOn();

        const auto first = std::make_shared<ViewController>();
        auto asking = std::make_shared<ViewController>();
        const auto stack = std::make_shared<MainNavigationController>(first);
        platform::testing::ScreenDriver app(scope.platform, stack);
        stack->pushViewController(asking, false);
        stack->presentViewController(makeGestureViewController(), false);
        app.runUntilIdle();

        // isPushThird asks for the shell to open at index 2.
        MainScreenArrival onMine;
        onMine.isPushThird = true;
        presentTabShell(*asking, onMine);
        // While the unlock is up, it stays the only presented controller, and the shell request is
        // held.
        ASSERT_EQ(app.presentedControllers().size(), 1u) << "nothing over the unlock";
        EXPECT_TRUE(isGestureViewController(app.presentedControllers().front()));
        if (presenterGone) {
            // The weak pointer proves the asking screen really is freed once the stack drops it
            // and the local reference is reset, so the held request does not keep it alive.
            const std::weak_ptr<ViewController> gone = asking;
            stack->setViewControllers({first}, false);
            asking.reset();
            app.runUntilIdle();
            ASSERT_TRUE(gone.expired());
        }

        // Drawing the stored pattern dismisses the unlock and releases the held request.
        gesturetest::drawOnShownGrid(app, "1236");
        const auto presented = app.presentedControllers();
        if (presenterGone) {
            EXPECT_TRUE(presented.empty());
            continue;
        }
        ASSERT_EQ(presented.size(), 1u);
        const auto shell = std::dynamic_pointer_cast<MainTabBarController>(presented.front());
        ASSERT_TRUE(shell);
        EXPECT_EQ(shell->selectedIndex(), 2u);
        // The shell is presented by the stack, since the asking screen lives inside it.
        EXPECT_EQ(shell->presentingViewController(), stack);
    }
}
