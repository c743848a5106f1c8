#include <gtest/gtest.h>

#include <chrono>

#include "AppDelegateTestSupport.h"
#include "Classes/common/AppNotifications.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Services/ServiceClients.h"
#include "Platform/UIKit/AlertView.h"
#include "Platform/UIKit/Banner.h"

using namespace std::chrono_literals;
using platform::Banner;
using platform::Value;
using platform::services::ServiceClients;
using platform::services::WeiboResponse;

namespace {

class AppDelegateOutsideTest : public ::testing::Test {
protected:
    AppDelegateOutsideTest() {
        scope.launch();
        // The notification prompt of the first start is answered.
        if (auto prompt = scope.application().popups().current())
            prompt->dismissWithClickedButtonIndex(0, false);
    }

    std::string bannerShowing() const {
        const auto* item = Banner::current();
        if (!item) return "";
        return (item->style == Banner::Style::Success ? "success:" : "error:") + item->title;
    }

    shelltest::AppScope scope;
};

}  // namespace

TEST_F(AppDelegateOutsideTest, IncomingURLsReachEveryShareClientAndWeibosAnswerIsReturned) {
    auto& clients = ServiceClients::current();
    const std::string weChatURL = clients.weChat.urlScheme() + "://platformId=wechat";
    EXPECT_FALSE(scope.application().deliverIncomingURL(weChatURL, "com.tencent.xin"));
    EXPECT_EQ(clients.weChat.handledURLs().size(), 1u);

    const std::string weiboURL = clients.weibo.urlScheme() + "://response?id=1";
    EXPECT_TRUE(scope.application().deliverIncomingURL(weiboURL));
    EXPECT_EQ(clients.weibo.handledURLs().size(), 1u);
    EXPECT_EQ(clients.qq.calls().back(), "handleAuthOpenURL");
}

TEST_F(AppDelegateOutsideTest, AWeChatShareSuccessPostsWXSuccessBeforeItsBanner) {
    std::string bannerWhenPosted = "none";
    auto token = scope.platform.notifications().addObserver(
        std::string(AppNotification::WXSuccess),
        [&](const platform::Notification&) { bannerWhenPosted = bannerShowing(); });
    scope.delegate->onResp(platform::services::WeChatResponse{0, {}});
    EXPECT_EQ(bannerWhenPosted, "");
    EXPECT_EQ(bannerShowing(), "success:分享成功");

    bannerWhenPosted = "none";
    scope.delegate->onResp(platform::services::WeChatResponse{-2, {}});
    EXPECT_EQ(bannerWhenPosted, "none");
    EXPECT_EQ(bannerShowing(), "error:分享失败");
}

TEST_F(AppDelegateOutsideTest, QQResultsShowABannerOnlyForSentAndCancelled) {
    struct Case {
        const char* result;
        const char* banner;
    };
    for (const Case c : {Case{"0", "success:分享成功"}, Case{"-4", "error:分享失败"}, Case{"-1", ""}}) {
        Banner::dismiss();
        scope.delegate->onResp(platform::services::QQResponse{c.result, {}});
        EXPECT_EQ(bannerShowing(), c.banner) << c.result;
    }
}

TEST_F(AppDelegateOutsideTest, WeiboTokensAreKeptButNeverShown) {
    WeiboResponse share;
    share.statusCode = WeiboResponse::Success;
    share.accessToken = "weibo-secret-token-1";
    scope.delegate->didReceiveWeiboResponse(share);
    EXPECT_EQ(bannerShowing(), "success:分享成功");
    EXPECT_EQ(scope.delegate->wbtoken(), "weibo-secret-token-1");

    WeiboResponse auth;
    auth.kind = WeiboResponse::Kind::Authorize;
    auth.userId = "5001";
    auth.accessToken = "weibo-secret-token-2";
    // The raw sign-in answer repeats the tokens.
    auth.userInfo = platform::Value{
        {"uid", "5001"}, {"access_token", "weibo-secret-token-2"}, {"refresh_token", "weibo-secret-token-3"}};
    scope.delegate->didReceiveWeiboResponse(auth);
    auto alert = std::dynamic_pointer_cast<platform::AlertView>(scope.application().popups().current());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "认证结果");
    EXPECT_NE(alert->message().find("response.userId: 5001"), std::string::npos);
    EXPECT_NE(alert->message().find("uid"), std::string::npos);
    EXPECT_EQ(alert->message().find("weibo-secret-token"), std::string::npos);
    EXPECT_EQ(scope.delegate->wbtoken(), "weibo-secret-token-2");
    for (const auto& line : scope.platform.logLines())
        EXPECT_EQ(line.find("weibo-secret-token"), std::string::npos);
}

TEST_F(AppDelegateOutsideTest, TheDeviceTokenGoesToThePushClientAndNotToTheLog) {
    scope.application().deliverDeviceToken("a1b2c3d4e5f60718293a4b5c6d7e8f90");
    EXPECT_EQ(ServiceClients::current().push.deviceToken(), "a1b2c3d4e5f60718293a4b5c6d7e8f90");
    scope.application().failRemoteNotificationRegistration("no network");
    bool failureLogged = false;
    for (const auto& line : scope.platform.logLines()) {
        EXPECT_EQ(line.find("a1b2c3d4"), std::string::npos);
        failureLogged |= line.find("DeviceToken 获取失败，原因：no network") != std::string::npos;
    }
    EXPECT_TRUE(failureLogged);

    scope.application().deliverRemoteNotification(Value{{"evtType", 2}});
    EXPECT_EQ(ServiceClients::current().push.receivedNotifications().size(), 1u);
}
