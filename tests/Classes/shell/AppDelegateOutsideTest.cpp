/*
 * Drives the app delegate's handling of what arrives from outside the app: incoming URLs for the
 * share clients, share results from WeChat, QQ and Weibo shown as banners, Weibo sign-in answers,
 * the push device token and remote notifications, push payloads that open a claim, and the exit
 * animation. The fixture launches the app for each test and answers the first-start notification
 * prompt, so later popups can be read from popups().current(). bannerShowing folds the current
 * Banner into "success:" or "error:" plus its title, or "" when none shows, so one string
 * comparison checks both style and text.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "AppDelegateTestSupport.h"
#include "Classes/claim/ProductDetailController.h"
#include "Classes/common/AppNotifications.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Services/ServiceClients.h"
#include "Platform/UIKit/AlertView.h"
#include "Platform/UIKit/Banner.h"
#include "Platform/UIKit/NavigationController.h"

using namespace std::chrono_literals;
using platform::Banner;
using platform::Value;
using platform::services::ServiceClients;
using platform::services::WeiboResponse;

namespace {

class AppDelegateOutsideTest : public ::testing::Test {
protected:
    // Launching in the constructor gives every test a started delegate; button index 0 is the
    // prompt's refusing button.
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
    // The WeChat URL, given with a source application, is passed to the WeChat client, yet
    // deliverIncomingURL answers false for it.
    EXPECT_FALSE(scope.application().deliverIncomingURL(weChatURL, "com.tencent.xin"));
    EXPECT_EQ(clients.weChat.handledURLs().size(), 1u);

    const std::string weiboURL = clients.weibo.urlScheme() + "://response?id=1";
    // The Weibo URL is answered true, and the QQ client's last call shows it was offered the same
    // URL too.
    EXPECT_TRUE(scope.application().deliverIncomingURL(weiboURL));
    EXPECT_EQ(clients.weibo.handledURLs().size(), 1u);
    EXPECT_EQ(clients.qq.calls().back(), "handleAuthOpenURL");
}

TEST_F(AppDelegateOutsideTest, AWeChatShareSuccessPostsWXSuccessBeforeItsBanner) {
    // "none" marks that the observer never ran, as distinct from "", which means it ran while no
    // banner showed.
    std::string bannerWhenPosted = "none";
    auto token = scope.platform.notifications().addObserver(
        std::string(AppNotification::WXSuccess),
        [&](const platform::Notification&) { bannerWhenPosted = bannerShowing(); });
    // Code 0 is a success: WXSuccess is posted while no banner shows yet, and the success banner
    // appears after it.
    scope.delegate->onResp(platform::services::WeChatResponse{0, {}});
    EXPECT_EQ(bannerWhenPosted, "");
    EXPECT_EQ(bannerShowing(), "success:分享成功");

    bannerWhenPosted = "none";
    // Code -2 shows the failure banner without posting WXSuccess, so the marker stays "none".
    scope.delegate->onResp(platform::services::WeChatResponse{-2, {}});
    EXPECT_EQ(bannerWhenPosted, "none");
    EXPECT_EQ(bannerShowing(), "error:分享失败");
}

TEST_F(AppDelegateOutsideTest, QQResultsShowABannerOnlyForSentAndCancelled) {
    struct Case {
        const char* result;
        const char* banner;
    };
    // QQ results come as strings: "0" shows success, "-4" shows failure, and "-1" shows no banner.
    for (const Case c : {Case{"0", "success:分享成功"}, Case{"-4", "error:分享失败"}, Case{"-1", ""}}) {
        // Dismissing first keeps one case's banner from being read in the next.
        Banner::dismiss();
        scope.delegate->onResp(platform::services::QQResponse{c.result, {}});
        EXPECT_EQ(bannerShowing(), c.banner) << c.result;
    }
}

TEST_F(AppDelegateOutsideTest, WeiboTokensAreKeptButNeverShown) {
    WeiboResponse share;
    share.statusCode = WeiboResponse::Success;
    share.accessToken = "weibo-secret-token-1";
    // A successful share response shows the success banner and keeps its access token as wbtoken.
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
    // An authorize response shows an alert built from the user id and the userInfo keys, with
    // every token value kept out of its text and out of the log, while wbtoken takes the new
    // access token.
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
    // The token is handed on unchanged to the push client; the log loop below checks that no line
    // holds even its first eight characters.
    scope.application().deliverDeviceToken("a1b2c3d4e5f60718293a4b5c6d7e8f90");
    EXPECT_EQ(ServiceClients::current().push.deviceToken(), "a1b2c3d4e5f60718293a4b5c6d7e8f90");
    // A failed registration must log its reason in exactly this wording.
    scope.application().failRemoteNotificationRegistration("no network");
    bool failureLogged = false;
    for (const auto& line : scope.platform.logLines()) {
        EXPECT_EQ(line.find("a1b2c3d4"), std::string::npos);
        failureLogged |= line.find("DeviceToken 获取失败，原因：no network") != std::string::npos;
    }
    EXPECT_TRUE(failureLogged);

    // A remote notification reaches the push client's list of received notifications.
    scope.application().deliverRemoteNotification(Value{{"evtType", 2}});
    EXPECT_EQ(ServiceClients::current().push.receivedNotifications().size(), 1u);
}

// A push payload of type 3 opens the claim it names, as its detail page pushed onto the root,
// only while the app is not active and only onto a root that is a navigation stack (the launch
// pages); it lowers the badge as every type does.
TEST(AppDelegatePushPayloadTest, TypeThreeOpensTheClaimItNamesOnARootNavigationStack) {
    // Each case starts its own AppScope; loggedIn makes the launch root the tab shell instead of
    // the navigation stack of launch pages.
    const struct {
        const char* name;
        Value payload;
        bool active;
        bool loggedIn;       // the root is then the tab shell
        const char* opened;  // the claim id asked for, or nothing pushed
    } cases[] = {
        {"text id", Value{{"evtType", 3}, {"objectId", "1003"}}, false, false, "1003"},
        {"number id", Value{{"evtType", "3"}, {"objectId", 1004}}, false, false, "1004"},
        {"app active", Value{{"evtType", 3}, {"objectId", "1003"}}, true, false, ""},
        {"no id", Value{{"evtType", 3}}, false, false, ""},
        {"blank id", Value{{"evtType", 3}, {"objectId", " "}}, false, false, ""},
        {"another type", Value{{"evtType", 2}, {"objectId", "1003"}}, false, false, ""},
        {"root is the tab shell", Value{{"evtType", 3}, {"objectId", "1003"}}, false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::AppScope scope;
        if (c.loggedIn) scope.platform.defaults().setObject(Value("login-token"), SessionKey::loginToken);
        scope.launch();
        if (auto prompt = scope.application().popups().current())
            prompt->dismissWithClickedButtonIndex(0, false);
        // Backgrounding makes the app inactive, the only state in which type 3 may push a page.
        if (!c.active) scope.application().enterBackground();
        // A badge of 2 makes the change visible: it reads 1 after handling while inactive and
        // stays 2 while active.
        scope.application().setApplicationIconBadgeNumber(2);
        // The detail request is answered with an empty msg, so only the id sent and the page
        // pushed are checked, not the page's contents.
        scope.platform.http().respond("claim/detail.htm",
                                      shelltest::envelope(Value{{"success", 1}, {"msg", {}}}));
        const auto rootBefore = scope.root();
        const auto stack = std::dynamic_pointer_cast<platform::NavigationController>(rootBefore);
        // Records the depth before the payload; a pushed page must raise it by exactly one.
        const size_t depth = stack ? stack->viewControllers().size() : 0;

        scope.delegate->dealWithNotifi_userInfo(c.payload);
        scope.platform.runUntilIdle();

        EXPECT_EQ(scope.application().applicationIconBadgeNumber(), c.active ? 2 : 1);
        EXPECT_EQ(scope.root(), rootBefore);
        const auto asked = scope.platform.http().requestsTo("claim/detail.htm");
        // An empty opened string means nothing may be pushed and no detail request may go out.
        if (!*c.opened) {
            if (stack) {
                EXPECT_EQ(stack->viewControllers().size(), depth);
            }
            EXPECT_TRUE(asked.empty());
            continue;
        }
        ASSERT_TRUE(stack);
        ASSERT_EQ(stack->viewControllers().size(), depth + 1);
        const auto detail = std::dynamic_pointer_cast<ProductDetailController>(stack->topViewController());
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->layout(), ProductDetailController::Layout::Ordinary);
        ASSERT_TRUE(detail->claim);
        // A numeric objectId reaches the claim as the same digits in text, e.g. 1004 becomes
        // "1004".
        EXPECT_EQ(detail->claim->cId, c.opened);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back().field("id"), c.opened);
        const auto pushes = scope.platform.animations().named("push");
        ASSERT_FALSE(pushes.empty()) << "pushed with animation";
        EXPECT_TRUE(pushes.back().involves(*detail->view()));
    }
}

// The update's exit: the window flips away from the right, uncached, and shrinks to nothing.
TEST_F(AppDelegateOutsideTest, TheExitFlipsTheWindowAwayFromTheRight) {
    scope.delegate->exitApplication();
    const auto exits = scope.platform.animations().named("exitApplication");
    ASSERT_EQ(exits.size(), 1u);
    // The animation lasts half a second, uses the window itself as the transition view and leaves
    // its bounds at zero size.
    EXPECT_DOUBLE_EQ(exits[0].duration, 0.5);
    EXPECT_EQ(exits[0].transition, platform::AnimationTransition::FlipFromRight);
    EXPECT_EQ(exits[0].transitionView.lock(), scope.delegate->window());
    EXPECT_FALSE(exits[0].transitionCached);
    EXPECT_EQ(scope.delegate->window()->bounds().size, (platform::Size{0, 0}));
}
