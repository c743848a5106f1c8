// End to end on the smallest phone, through the real HTTP client against the local Sandbox and
// the app started as the system starts it: the server ends the user's session while 我的
// shows, and the next pull there leads to the login screen, not to "系统忙，请稍后再试" over the
// old figures.
#include <gtest/gtest.h>

#include <optional>

#include "Classes/account/MyTableController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/TableView.h"
#include "support/AppStart.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"

using platform::testing::ScreenDriver;

namespace mytabsessionended {

constexpr const char* kMobile = "13800000001";

class MyTabSessionEndedSandboxTest : public ::testing::Test {
protected:
    MyTabSessionEndedSandboxTest() { registerStoryboardScenes(); }

    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
};

TEST_F(MyTabSessionEndedSandboxTest, OnA320PointPhoneAPullAfterTheServerEndedTheSessionLeadsToTheLogin) {
    scope.screen().setSize({320, 568});
    ASSERT_NO_FATAL_FAILURE(testsupport::storeDemoLogin(live, kMobile));

    const auto delegate = testsupport::startApp();
    ScreenDriver app(scope, delegate->window());
    ASSERT_TRUE(app.tap("我的"));
    // Loaded: both of the page's loads have come back.
    ASSERT_TRUE(
        live.pumpUntil([&] { return !live.server().requests(MyTableController::kAccountPath).empty(); }));
    ASSERT_TRUE(live.settle());
    const auto table = app.findFirst<platform::TableView>();
    ASSERT_TRUE(table);
    const auto stack = app.navigationStack();
    ASSERT_EQ(stack.size(), 1u);

    ASSERT_GT(live.server().expireSessionsOf(kMobile), 0);
    const size_t shownBefore = platform::ProgressHUD::history().size();
    const auto header = platform::RefreshHeader::of(*table);
    ASSERT_TRUE(header);
    header->beginRefreshing();

    ASSERT_TRUE(live.pumpUntil([&] { return app.visible<LoginProViewController>() != nullptr; }))
        << "the pull did not lead to the login screen";
    ASSERT_TRUE(live.settle());
    EXPECT_FALSE(Session::isLoggedIn());
    EXPECT_FALSE(scope.defaults().objectForKey(SessionKey::kUserMobile).has_value());
    const auto& shown = platform::ProgressHUD::history();
    for (size_t i = shownBefore; i < shown.size(); ++i) EXPECT_NE(shown[i].status, kSystemBusy);
    // The login is the tab's root: nothing of the ended session lies behind it.
    const auto after = app.navigationStack();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<LoginProViewController>(after.front()));
}

}  // namespace mytabsessionended
