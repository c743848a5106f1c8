// The gesture screens on every phone of the time, below a navigation bar too: every text reads
// whole, the grid stands in the middle of the screen and whole within what the user sees, and a
// tap at the middle of each way out reaches it. The forgotten-gesture pop-up stands whole in the
// middle of the screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/lock/LockRoutes.h"
#include "Classes/lock/LockViewLayout.h"
#include "Classes/lock/SetGestureController.h"
#include "Classes/lock/TipsView.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/SessionKeys.h"
#include "GestureTestSupport.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "support/ShellTestSupport.h"

// Named, not anonymous: the test programs are built in unity, one file after another.
namespace gesturesizes {

using platform::Rect;
using platform::Size;
using platform::Value;
using platform::testing::ScreenDriver;

const Size kPhones[] = {{320, 568}, {375, 667}, {414, 736}};

std::string named(Size phone) {
    return std::to_string(int(phone.width)) + " x " + std::to_string(int(phone.height));
}

Rect inWindow(const platform::View& view) {
    return view.convertRectToView(view.bounds(), nullptr);
}

struct GestureScreen {
    const char* name;
    // The app showing the screen in the state the user reads.
    std::function<std::unique_ptr<ScreenDriver>(shelltest::ShellScope&, Size)> open;
    // Its ways out, by their titles.
    std::vector<std::string> buttons;
    // Where the user sees it: below the navigation bar, or the whole screen.
    double top;
};

// Pushed over another screen, as the account centre pushes it.
std::unique_ptr<ScreenDriver> pushed(shelltest::ShellScope& scope, Size phone,
                                     std::shared_ptr<platform::ViewController> screen) {
    auto stack =
        std::make_shared<platform::NavigationController>(std::make_shared<platform::ViewController>());
    auto app = std::make_unique<ScreenDriver>(scope.platform, stack, phone);
    stack->pushViewController(std::move(screen), false);
    app->runUntilIdle();
    return app;
}

const GestureScreen kScreens[] = {
    {"the unlock screen",
     [](shelltest::ShellScope& scope, Size phone) {
         auto app = std::make_unique<ScreenDriver>(scope.platform, makeGestureViewController(), phone);
         app->runUntilIdle();
         return app;
     },
     {"忘记手势密码", "其他账号登录"},
     0},
    {"the set screen after a second drawing that differs",
     [](shelltest::ShellScope& scope, Size phone) {
         auto app = pushed(scope, phone, std::make_shared<SetGestureController>());
         gesturetest::drawPattern(*app, *gesturetest::shownLock(*app), "1236");
         gesturetest::drawPattern(*app, *gesturetest::shownLock(*app), "1478");
         EXPECT_TRUE(app->shows("与上一次不一致，请重新绘制"));
         return app;
     },
     {"重新绘制"},
     64},
    {"the in-app check below a bar",
     [](shelltest::ShellScope& scope, Size phone) {
         auto app = pushed(scope, phone, makeVerfiyGestureController(1));
         EXPECT_TRUE(app->shows("绘制原手势密码"));
         return app;
     },
     {"忘记手势密码", "其他账号登录"},
     64},
};

// A user logged in with a gesture set.
void lockedUser(shelltest::ShellScope& scope) {
    scope.platform.defaults().setObject(Value("login-1"), SessionKey::loginToken);
    scope.platform.defaults().setObject(Value("13800000001"), SessionKey::kUserMobile);
    ASSERT_TRUE(GestureStore::setCurrentPattern("14789"));
    scope.platform.defaults().setInteger(1, SessionKey::setGesture);
}

// What a tap on each way out leads to.
bool reached(ScreenDriver& app, const std::string& button) {
    if (button == "重新绘制") return !app.shows("重新绘制") && gesturetest::lockTitle(app)->text() == "  ";
    if (button == "忘记手势密码") return app.findFirst<TipsView>() != nullptr;
    if (button == "其他账号登录") {
        const auto stack =
            std::dynamic_pointer_cast<platform::NavigationController>(app.window().rootViewController());
        return stack && std::dynamic_pointer_cast<LoginProViewController>(stack->topViewController());
    }
    return false;
}

TEST(GestureScreenSizesTest, EveryTextReadsWholeTheGridIsCentredAndEveryWayOutIsWithinReach) {
    for (const auto& screen : kScreens) {
        for (const Size phone : kPhones) {
            SCOPED_TRACE(std::string(screen.name) + " at " + named(phone));
            shelltest::ShellScope fresh;
            lockedUser(fresh);
            auto app = screen.open(fresh, phone);
            const Rect seen{0, screen.top, phone.width, phone.height - screen.top};

            for (const auto& fault : platform::readingFaultsOnScreen(app->window()))
                ADD_FAILURE() << fault.message;
            const auto lock = gesturetest::shownLock(*app);
            ASSERT_TRUE(lock);
            Rect grid = inWindow(*lock->gBtn(0));
            for (const auto& point : lock->btns()) {
                EXPECT_GE(point->bounds().width(), 50);
                grid = grid.unionWith(inWindow(*point));
            }
            EXPECT_NEAR(grid.midX(), phone.width / 2, 0.01);
            EXPECT_TRUE(seen.contains(grid)) << grid.y() << " to " << grid.maxY();
            for (const auto& title : screen.buttons) {
                const auto button = app->find(title);
                ASSERT_TRUE(button) << title;
                EXPECT_TRUE(seen.contains(inWindow(*button))) << title;
            }
        }
    }
}

TEST(GestureScreenSizesTest, ATapAtTheMiddleOfEachWayOutReachesIt) {
    for (const auto& screen : kScreens) {
        for (const Size phone : kPhones) {
            for (const auto& title : screen.buttons) {
                SCOPED_TRACE(std::string(screen.name) + " at " + named(phone) + ": " + title);
                shelltest::ShellScope fresh;
                lockedUser(fresh);
                auto app = screen.open(fresh, phone);
                EXPECT_TRUE(app->tap(title));
                EXPECT_TRUE(reached(*app, title));
            }
        }
    }
}

TEST(GestureScreenSizesTest, TheForgottenGesturePopUpStandsWholeInTheMiddleAndBothItsButtonsWork) {
    for (const Size phone : kPhones) {
        SCOPED_TRACE(named(phone));
        shelltest::ShellScope fresh;
        lockedUser(fresh);
        auto app = kScreens[0].open(fresh, phone);
        ASSERT_TRUE(app->tap("忘记手势密码"));
        const auto tips = app->findFirst<TipsView>();
        ASSERT_TRUE(tips);
        const Rect box = inWindow(*tips->contentView());
        EXPECT_NEAR(box.midX(), phone.width / 2, 0.01);
        EXPECT_NEAR(box.midY(), phone.height / 2, 0.01);
        EXPECT_TRUE(app->window().bounds().contains(box));
        for (const auto& fault : platform::readingFaultsOnScreen(app->window()))
            ADD_FAILURE() << fault.message;

        ASSERT_TRUE(app->tap("取消"));
        EXPECT_FALSE(app->findFirst<TipsView>());
        ASSERT_TRUE(app->tap("忘记手势密码"));
        ASSERT_TRUE(app->tap("重新登录"));
        EXPECT_TRUE(reached(*app, "其他账号登录")) << "the login screen";
    }
}

// On the phone the interface file was drawn for, its own frames hold, whether the view has the
// whole screen (the unlock screen) or the room below a bar.
TEST(GestureScreenSizesTest, OnTheFilesOwnPhoneTheFilesFramesHoldWithOrWithoutABar) {
    for (const Size room : {Size{375, 667}, Size{375, 603}}) {
        SCOPED_TRACE(named(room));
        const LockViewLayout layout = LockViewLayout::forSize(room);
        EXPECT_EQ(layout.face, (Rect{142.5, 40, 90, 90}));
        EXPECT_EQ(layout.phone, (Rect{0, 140, 375, 20}));
        EXPECT_EQ(layout.trace, (Rect{165.5, 100, 44, 44}));
        EXPECT_EQ(layout.title, (Rect{0, 172, 375, 24}));
        EXPECT_EQ(layout.points[0], (Rect{55.5, 238, 64, 64}));
        EXPECT_EQ(layout.points[8], (Rect{255.5, 438, 64, 64}));
        EXPECT_EQ(layout.reset, (Rect{137.5, 510, 100, 30}));
        EXPECT_EQ(layout.forget, (Rect{20, 555, 130, 30}));
        EXPECT_EQ(layout.other, (Rect{225, 555, 130, 30}));
    }
}

}  // namespace gesturesizes
