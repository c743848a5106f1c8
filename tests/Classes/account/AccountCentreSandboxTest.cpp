// The account centre and the older account table of demo users against the local Sandbox
// over HTTPS.
#include <gtest/gtest.h>

#include "Classes/account/AccountViewController.h"
#include "Classes/account/ModfiyNameView.h"
#include "Classes/account/tablTableViewController.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Storyboard.h"
#include "support/DemoLogin.h"
#include "support/ShellTestSupport.h"
#include "tests/Classes/login/SessionTestSupport.h"

namespace {

// Builds a screen of the main storyboard by identifier, typed as the controller class the caller
// names.
template <class Screen>
std::shared_ptr<Screen> centreScene(const char* identifier) {
    return platform::Storyboard::named(kMainStoryboard)->instantiate<Screen>(identifier);
}

}  // namespace

TEST(AccountCentreSandboxTest, ANewUserSetsANicknameThenLogsOutToANewTabShell) {
    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    testsupport::logInDemoUser(live, "13800000002");
    auto& defaults = platform::UserDefaults::standard();
    defaults.setObject(platform::Value("13800000002"), SessionKey::kUserMobile);
    // The default token is captured before anything happens, so the end of the test can check that
    // logging out left it unchanged.
    const auto defaultToken = defaults.objectForKey(SessionKey::defauleToken);
    ASSERT_TRUE(defaultToken);

    const auto centre = centreScene<AccountViewController>(AccountViewController::kIdentifier);
    platform::testing::ScreenDriver app(scope.platform, std::make_shared<MainNavigationController>(centre));
    // Waits for either the nickname row or any HUD text, so a server failure ends the wait early
    // and the streamed message prints what it said.
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("设置昵称") || !sessiontest::hud().empty(); }))
        << sessiontest::hud();
    for (const char* shown : {"138****0002", "未认证", "交易密码设置"})
        EXPECT_TRUE(app.shows(shown)) << shown;
    // With no trade password the password section has two rows, so 找回交易密码 is absent while 交易密码设置
    // is shown.
    EXPECT_FALSE(app.shows("找回交易密码"));

    ASSERT_TRUE(app.tap("设置昵称"));
    const auto field = app.findTextField("请输入4-16位昵称");
    ASSERT_TRUE(field);
    // A name another user has is refused, and the pop-up stays for another try.
    field->setText("haiyan_demo");
    ASSERT_TRUE(app.tap("确定"));
    // pumpUntil drives the Sandbox round trip until the HUD reports something.
    ASSERT_TRUE(live.pumpUntil([&] { return !sessiontest::hud().empty(); }));
    EXPECT_EQ(sessiontest::hud(), "error:该用户名已被使用");
    // The ModfiyNameView pop-up must still be there, so the same field can be reused for the
    // second name.
    ASSERT_TRUE(app.findFirst<ModfiyNameView>());

    field->setText("new_whale");
    ASSERT_TRUE(app.tap("确定"));
    // Success is waited on as two things together: the new name shown and the pop-up gone.
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("new_whale") && !app.findFirst<ModfiyNameView>(); }))
        << sessiontest::hud();
    EXPECT_EQ(sessiontest::hud(), "success:设置成功");
    EXPECT_EQ(Session::loginName(), "new_whale");
    EXPECT_FALSE(app.shows("设置昵称"));

    ASSERT_TRUE(app.tap("安全退出"));
    // Logging out asks for confirmation in an alert, and 确定 confirms it.
    ASSERT_TRUE(app.tapAlertButton("确定"));
    // The wait ends when a controller is presented; it must be a new MainTabBarController, last
    // among those presented.
    ASSERT_TRUE(live.pumpUntil([&] { return !app.presentedControllers().empty(); })) << sessiontest::hud();
    ASSERT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(app.presentedControllers().back()));
    EXPECT_FALSE(Session::isLoggedIn());
    // Every per-user session key is cleared, including the trade-password flag.
    for (auto key : {SessionKey::loginToken, SessionKey::kUserMobile, SessionKey::loginName,
                     SessionKey::realName, SessionKey::TradePassword})
        EXPECT_FALSE(defaults.objectForKey(key)) << key;
    // The default token outlives the log-out, unlike the per-user keys above.
    EXPECT_EQ(defaults.objectForKey(SessionKey::defauleToken), defaultToken);
}

TEST(AccountCentreSandboxTest, TheOlderTableShowsTheDemoUsersFigures) {
    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    testsupport::logInDemoUser(live);
    const auto table = centreScene<tablTableViewController>(tablTableViewController::kIdentifier);
    platform::testing::ScreenDriver app(scope.platform, std::make_shared<MainNavigationController>(table));
    // Waits until both the greeting and the fund balance are shown, or fails with the HUD text.
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("林海燕") && app.shows("￥30,000.00"); }))
        << sessiontest::hud();
    for (const char* shown : {"52,380.50", "￥5,038.78"}) EXPECT_TRUE(app.shows(shown)) << shown;
    // The invitation's lottery draws, at the end of the table.
    table->tableView()->scrollToRowAtIndexPath({3, 3}, platform::TableViewScrollPosition::Bottom, false);
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("3次"); }));
    // An empty HUD shows that no request along the way reported an error.
    EXPECT_EQ(sessiontest::hud(), "");
}
