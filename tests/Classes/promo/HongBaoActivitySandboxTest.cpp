// End to end, through the real HTTP client against the local Sandbox and the app started as the
// system starts it: a logged-out user opens 分享红包 from 首页; the server answers that no one is
// logged in, and the page shows its empty view where the user opened it, with no message and
// no login in its place.
#include <gtest/gtest.h>

#include "Classes/login/LoginProViewController.h"
#include "Classes/promo/HongBaoActivityViewController.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Foundation/Dates.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "support/AppStart.h"
#include "support/LiveSandbox.h"

using platform::testing::ScreenDriver;

namespace hongbaosandbox {

TEST(HongBaoActivitySandboxTest, LoggedOutTheShareRedPacketsPageShowsItsEmptyView) {
    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
    registerStoryboardScenes();
    // Used earlier today without a login: the app starts on its tabs, its default token stored.
    scope.defaults().setObject(
        platform::Value(platform::dates::format(platform::dates::now(), AppDelegate::kDayFormat)),
        SessionKey::endTime);

    ASSERT_TRUE(live.fetchDefaultToken());
    const auto delegate = testsupport::startApp();
    ScreenDriver app(scope, delegate->window());
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("分享红包"); }));
    ASSERT_TRUE(live.settle());
    ASSERT_FALSE(Session::isLoggedIn());
    const size_t shownBefore = platform::ProgressHUD::history().size();

    ASSERT_TRUE(app.tap("分享红包"));
    ASSERT_TRUE(live.pumpUntil(
        [&] { return !live.server().requests(HongBaoActivityViewController::kRecordPath).empty(); }));
    ASSERT_TRUE(live.settle());

    EXPECT_EQ(live.server().requests(HongBaoActivityViewController::kRecordPath).size(), 1u);
    const auto page = app.visible<HongBaoActivityViewController>();
    ASSERT_TRUE(page) << ::testing::PrintToString(app.visibleTexts());
    EXPECT_FALSE(page->remainAmount().has_value()) << "the server gave no record";
    EXPECT_TRUE(app.shows("查看活动详情"));
    EXPECT_EQ(app.navigationStack().size(), 2u) << "首页 and the page: nothing cut";
    EXPECT_FALSE(app.visible<LoginProViewController>());
    const auto& shown = platform::ProgressHUD::history();
    for (size_t i = shownBefore; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].kind, platform::ProgressHUD::Kind::Spinner) << shown[i].status;
}

}  // namespace hongbaosandbox
