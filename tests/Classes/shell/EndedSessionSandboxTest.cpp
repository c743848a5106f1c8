// End to end on the smallest phone, through the real HTTP client against the local Sandbox and
// the app started as the system starts it: a user of the lock opens a fund holding, whose income
// log hears that the server ended the session. The login takes 我的's place; going back and a
// long absence show the login, never the fund account's figures.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Classes/fund/FoundationAccountController.h"
#include "Classes/fund/RansomRecordController.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/TableView.h"
#include "SessionEndTestSupport.h"
#include "support/AppStart.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"
#include "support/StoppableClock.h"
#include "tests/Classes/lock/GestureTestSupport.h"

using namespace std::chrono_literals;
using platform::testing::ScreenDriver;
using testsupport::LiveSandbox;

// A namespace of its own: the test files are compiled together.
namespace endedsessionsandbox {

constexpr const char* kMobile = "13800000001";
constexpr const char* kPattern = "1236";
constexpr const char* kTotal = "30,000.00";

class EndedSessionSandboxTest : public ::testing::Test {
protected:
    EndedSessionSandboxTest() { registerStoryboardScenes(); }

    platform::testing::PlatformTestScope scope;
    LiveSandbox live;
    // The clock the Sandbox runs on stays alive while its threads may read it.
    std::shared_ptr<platform::Clock> dayClock = platform::Clock::currentShared();
    std::shared_ptr<testsupport::StoppableClock> clock =
        std::make_shared<testsupport::StoppableClock>(*dayClock);
};

TEST_F(EndedSessionSandboxTest, OnA320PointPhoneTheFundAccountNeverShowsAgainAfterTheServerEndedTheSession) {
    scope.screen().setSize({320, 568});
    ASSERT_NO_FATAL_FAILURE(testsupport::storeDemoLogin(live, kMobile));
    ASSERT_TRUE(GestureStore::setCurrentPattern(kPattern));
    GestureStore::switchLockOn();
    platform::Clock::install(clock);
    const auto delegate = testsupport::startApp();
    ScreenDriver app(scope, delegate->window());
    gesturetest::drawOnShownGrid(app, kPattern);
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] {
        return std::dynamic_pointer_cast<MainTabBarController>(delegate->window()->rootViewController()) !=
               nullptr;
    }));

    ASSERT_TRUE(app.tap("我的"));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("基金账户"); }));
    ASSERT_TRUE(live.settle());
    // The quarter's button lies over its caption: the finger lands where the caption shows.
    const auto caption = app.find("基金账户");
    ASSERT_TRUE(caption);
    const platform::Rect bounds = caption->bounds();
    ASSERT_TRUE(app.tapAt(caption->convertPointToView({bounds.midX(), bounds.midY()}, nullptr)));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] {
        return app.visible<FoundationAccountController>() && app.shows(kTotal);
    })) << ::testing::PrintToString(app.visibleTexts());
    ASSERT_TRUE(live.settle());

    // The holding's income log: the server ended the session meanwhile.
    live.server().setEnvelopeCode(6, 0, RansomRecordController::kPath, 1);
    const auto table = app.findFirst<platform::TableView>();
    ASSERT_TRUE(table);
    ASSERT_TRUE(app.tapCell(*table, {0, 0}));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.visible<LoginProViewController>() != nullptr; }))
        << "the end did not lead to the login";
    ASSERT_TRUE(live.settle());
    EXPECT_FALSE(live.server().requests(RansomRecordController::kPath).empty());
    EXPECT_FALSE(Session::isLoggedIn());

    // Back: nothing behind the login.
    app.visibleViewController()->navigationController()->popViewController(false);
    app.runUntilIdle();
    EXPECT_TRUE(app.visible<LoginProViewController>());
    EXPECT_EQ(app.navigationStack().size(), 1u);

    // Away for longer than the lock allows: the login, not the account's figures.
    testsupport::awayWithTheClockStopped(*clock, app, 11s);
    clock->start();
    EXPECT_FALSE(app.visible<GestureViewController>()) << "the ended session's lock";
    EXPECT_TRUE(app.visible<LoginProViewController>());
    EXPECT_FALSE(sessionendtest::holdsText(app.window(), kTotal));
}

}  // namespace endedsessionsandbox
