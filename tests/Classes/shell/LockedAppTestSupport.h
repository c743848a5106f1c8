#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "AppDelegateTestSupport.h"
#include "Classes/account/AccountViewController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationBar.h"
#include "Platform/UIKit/NavigationController.h"
#include "tests/Classes/lock/GestureTestSupport.h"

namespace shelltest {

// The bar's back of the page on top, as the user sees it: the page's own button, else the
// standard one.
inline void tapBarBack(platform::testing::ScreenDriver& app) {
    const auto navigation = app.visibleViewController()->navigationController();
    ASSERT_TRUE(navigation);
    const auto item = navigation->topViewController()->navigationItem().leftBarButtonItem();
    const auto button = item ? item->view() : navigation->navigationBar().backButton();
    ASSERT_TRUE(button && app.tap(*button));
    app.advance(std::chrono::seconds(1));
}

// The app as a user of the gesture lock meets it: started through its delegate (the
// notification prompt of this version already answered), on a fake server that answers the 我的
// page and the account centre for a verified user with a trade password. The helpers act
// through the screen driver of the delegate's window.
class LockedAppFixture {
protected:
    LockedAppFixture() {
        scope.platform.defaults().setObject(platform::Value(AppDelegate::shortVersionString()),
                                            SessionKey::k_version);
        auto& http = scope.platform.http();
        http.respond("account/userInfo.htm",
                     envelope(platform::Value{{"success", 1}, {"msg", {{"isCert", 1}, {"hasTradePwd", 1}}}}));
        for (const char* path : {"user/baseInfo.htm", "user/account/view.htm"})
            http.respond(path, envelope(platform::Value{{"success", 1}, {"msg", platform::Value::object()}}));
    }

    // `mobile` logged in (as `token`) with the lock on, its pattern `pattern`.
    void storeSessionWithLock(const char* token, const char* mobile, const char* pattern) {
        auto& defaults = scope.platform.defaults();
        defaults.setObject(platform::Value(token), SessionKey::loginToken);
        defaults.setObject(platform::Value(mobile), SessionKey::kUserMobile);
        EXPECT_TRUE(GestureStore::setCurrentPattern(pattern));
        defaults.setInteger(1, SessionKey::setGesture);
    }

    // Launched, past the launch unlock drawn with `pattern`: the driver of the app's window.
    std::unique_ptr<platform::testing::ScreenDriver> launchPastTheUnlock(const std::string& pattern) {
        scope.launch();
        auto app =
            std::make_unique<platform::testing::ScreenDriver>(scope.platform, scope.delegate->window());
        gesturetest::drawOnShownGrid(*app, pattern);
        return app;
    }

    // On the login page: the number, the password and 登录, as the server's login answer says.
    static void logIn(platform::testing::ScreenDriver& app, const std::string& mobile) {
        ASSERT_TRUE(app.visible<LoginProViewController>());
        ASSERT_TRUE(app.typeInto("手机号", mobile));
        ASSERT_TRUE(app.typeInto("登录密码", "jj123456"));
        ASSERT_TRUE(app.tap("登录"));
        app.runUntilIdle();
        ASSERT_EQ(Session::mobile(), mobile);
    }

    // 我的, then the account centre behind the bar's left button.
    static void openAccountCentre(platform::testing::ScreenDriver& app) {
        ASSERT_TRUE(app.tap("我的"));
        app.tapAt({18, 42});
        app.advance(std::chrono::seconds(1));
        ASSERT_TRUE(app.visible<AccountViewController>());
    }

    static void tapBarBack(platform::testing::ScreenDriver& app) { shelltest::tapBarBack(app); }

    // The app in the background for `away`, then back.
    void awayFor(platform::testing::ScreenDriver& app, std::chrono::seconds away) {
        scope.application().enterBackground();
        app.advance(away);
        scope.application().enterForeground();
        app.runUntilIdle();
    }

    AppScope scope;
};

}  // namespace shelltest
