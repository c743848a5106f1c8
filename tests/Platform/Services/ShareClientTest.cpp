/*
 * Checks the WeChat, QQ and Weibo share clients. Sending succeeds only once a client is registered
 * and its app counts as installed. Each client claims only open-URLs whose scheme is built from
 * its own id. An answer to a handed-over message reaches the delegate only when the main run loop
 * runs, and at most once per message. RecordingDelegate implements all three delegate interfaces
 * and just collects the responses. Each test opens a PlatformTestScope, and the last test shows
 * that this gives fresh clients, so registration, installed state and call records do not pass
 * from one test to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Services/QQClient.h"
#include "Platform/Services/WeChatClient.h"
#include "Platform/Services/WeiboClient.h"
#include "Platform/Testing/PlatformTestScope.h"

using platform::testing::PlatformTestScope;

namespace {

// Each id shapes its client's URL scheme: the WeChat id is the scheme itself, the QQ id follows
// tencent, and the Weibo key follows wb, as the URL cases below show.
constexpr const char* kWeChatId = "wx0123456789abcdef";
constexpr const char* kQQId = "1104567890";
constexpr const char* kWeiboKey = "1234567890";

// One object serves as delegate for all three clients; the two onResp overloads are told apart by
// their response type.
struct RecordingDelegate : platform::services::WeChatDelegate,
                           platform::services::QQDelegate,
                           platform::services::WeiboDelegate {
    std::vector<platform::services::WeChatResponse> weChat;
    std::vector<platform::services::QQResponse> qq;
    std::vector<platform::services::WeiboResponse> weibo;
    void onResp(const platform::services::WeChatResponse& response) override { weChat.push_back(response); }
    void onResp(const platform::services::QQResponse& response) override { qq.push_back(response); }
    void didReceiveWeiboResponse(const platform::services::WeiboResponse& response) override {
        weibo.push_back(response);
    }
};

// A new message on each call, so a change a test makes to its copy never reaches another send.
platform::services::WebPageMessage pageMessage() {
    platform::services::WebPageMessage message;
    message.title = "据说，每一个点进来的人都领到钱了！";
    message.description = "鲸鲸客疯狂大转盘";
    message.link = "https://m.example.test/prom/lotteryDaily.htm";
    message.thumbnailImageName = "红包";
    return message;
}

// Registering gives each client its URL scheme; an unregistered client claims no URL at all.
void registerAll() {
    platform::services::WeChatClient::shared().registerApp(kWeChatId);
    platform::services::QQClient::shared().registerApp(kQQId);
    platform::services::WeiboClient::shared().registerApp(kWeiboKey);
}

}  // namespace

TEST(ShareClientTest, SendIsHandedOverAndRecordedOnlyWhenRegisteredAndInstalled) {
    PlatformTestScope scope;
    auto& weChat = platform::services::WeChatClient::shared();
    // A fresh scope reports the app as installed, yet sending still fails until the client is
    // registered.
    EXPECT_TRUE(weChat.isAppInstalled());
    EXPECT_FALSE(weChat.sendWebPage(pageMessage(), platform::services::WeChatScene::Session));
    // An empty id is refused and leaves the client unregistered.
    EXPECT_FALSE(weChat.registerApp(""));
    EXPECT_FALSE(weChat.isRegistered());

    ASSERT_TRUE(weChat.registerApp(kWeChatId));
    EXPECT_TRUE(weChat.sendWebPage(pageMessage(), platform::services::WeChatScene::Timeline));
    ASSERT_EQ(weChat.sentMessages().size(), 1u);
    EXPECT_EQ(weChat.sentMessages()[0].scene, platform::services::WeChatScene::Timeline);
    EXPECT_EQ(weChat.sentMessages()[0].message.thumbnailImageName, "红包");
    EXPECT_EQ(weChat.sentMessages()[0].message.link, "https://m.example.test/prom/lotteryDaily.htm");
    // A successful send leaves one request waiting for an answer.
    EXPECT_TRUE(weChat.hasPendingRequest());

    // Once the app counts as missing, sending and opening both fail and nothing new is recorded,
    // so the count stays at one.
    weChat.setAppInstalled(false);
    EXPECT_FALSE(weChat.sendWebPage(pageMessage(), platform::services::WeChatScene::Session));
    EXPECT_FALSE(weChat.openApp());
    EXPECT_EQ(weChat.sentMessages().size(), 1u);

    auto& qq = platform::services::QQClient::shared();
    qq.registerApp(kQQId);
    platform::services::WebPageMessage news = pageMessage();
    // Nine bytes with an explicit length, so the final zero byte is kept; the size check below
    // relies on it.
    news.thumbnailBytes = std::string("\x89PNG\r\n\x1a\n\0", 9);
    EXPECT_TRUE(qq.sendWebPage(news, platform::services::QQScene::Zone));
    EXPECT_EQ(qq.sentMessages().at(0).scene, platform::services::QQScene::Zone);
    EXPECT_EQ(qq.sentMessages().at(0).message.thumbnailBytes.size(), 9u);

    auto& weibo = platform::services::WeiboClient::shared();
    // Debug mode, registration and send are recorded in this order, and the send is recorded under
    // the name send.
    weibo.enableDebugMode(true);
    weibo.registerApp(kWeiboKey);
    platform::services::WebPageMessage post = pageMessage();
    post.text = "鲸鲸客";
    post.objectId = "identifier1";
    EXPECT_TRUE(weibo.sendWebPage(post));
    EXPECT_TRUE(weibo.isDebugMode());
    EXPECT_EQ(weibo.sentMessages().at(0).message.objectId, "identifier1");
    EXPECT_EQ(weibo.calls(), (std::vector<std::string>{"enableDebugMode", "registerApp", "send"}));
}

TEST(ShareClientTest, EachClientClaimsOnlyUrlsOfItsOwnScheme) {
    PlatformTestScope scope;
    registerAll();
    struct Case {
        const char* url;
        bool weChat, qq, weibo;
    };
    // A URL is claimed only when it opens with the client's whole scheme followed by ://, and case
    // is ignored, as the upper-case WeChat entry shows. A shorter key, a longer id, the id inside
    // a host or a query, or no separator at all are not claimed by any client.
    const Case cases[] = {
        {"wx0123456789abcdef://platformId=wechat", true, false, false},
        {"WX0123456789ABCDEF://pay/?returnKey=&ret=0", true, false, false},
        {"tencent1104567890://qzapp/mqzone/0?generalpastboard=1", false, true, false},
        {"wb1234567890://response?id=1", false, false, true},
        {"wb123456789://response", false, false, false},  // another app's key
        {"tencent11045678901://x", false, false, false},  // longer id
        {"https://wb1234567890.example.test/x", false, false, false},
        {"wb1234567890", false, false, false},  // no scheme at all
        {"", false, false, false},
        {"jingjingke://open?from=wb1234567890://", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(platform::services::WeChatClient::shared().handleOpenURL(c.url), c.weChat);
        EXPECT_EQ(platform::services::QQClient::shared().handleOpenURL(c.url), c.qq);
        // For every case, the auth handler gives the same answer as the plain open handler.
        EXPECT_EQ(platform::services::QQClient::shared().handleAuthOpenURL(c.url), c.qq);
        EXPECT_EQ(platform::services::WeiboClient::shared().handleOpenURL(c.url), c.weibo);
    }
    // Only the URL Weibo claimed is kept, so rejected cases leave no trace in handledURLs.
    EXPECT_EQ(platform::services::WeiboClient::shared().handledURLs(),
              (std::vector<std::string>{"wb1234567890://response?id=1"}));
}

TEST(ShareClientTest, UnregisteredClientClaimsNoUrlEvenItsBarePrefix) {
    PlatformTestScope scope;
    // Without registration the scheme is empty, so even a bare prefix followed by :// must not
    // match.
    EXPECT_EQ(platform::services::QQClient::shared().urlScheme(), "");
    EXPECT_FALSE(platform::services::QQClient::shared().handleOpenURL("tencent://x"));
    EXPECT_FALSE(platform::services::WeiboClient::shared().handleOpenURL("wb://x"));
    EXPECT_FALSE(platform::services::WeChatClient::shared().handleOpenURL("://x"));
}

TEST(ShareClientTest, AnswerReachesTheRegisteredDelegateOnTheMainRunLoop) {
    PlatformTestScope scope;
    auto delegate = std::make_shared<RecordingDelegate>();
    auto& weChat = platform::services::WeChatClient::shared();
    weChat.registerApp(kWeChatId, delegate);
    // Nothing has been sent yet, so there is no request to answer.
    EXPECT_FALSE(weChat.answerLastRequest(platform::services::WeChatResponse::Success));  // nothing sent yet

    ASSERT_TRUE(weChat.sendWebPage(pageMessage(), platform::services::WeChatScene::Session));
    ASSERT_TRUE(weChat.answerLastRequest(platform::services::WeChatResponse::UserCancelled));
    // The answer is queued for the main run loop and reaches the delegate only when runUntilIdle
    // runs it.
    EXPECT_TRUE(delegate->weChat.empty());  // not before the main loop runs
    scope.runUntilIdle();
    ASSERT_EQ(delegate->weChat.size(), 1u);
    // UserCancelled reaches the delegate as error code -2.
    EXPECT_EQ(delegate->weChat[0].errorCode, -2);

    // One answer per handed-over message.
    EXPECT_FALSE(weChat.hasPendingRequest());
    // The only pending request was already answered, so a second answer is refused and nothing
    // more is delivered.
    EXPECT_FALSE(weChat.answerLastRequest(platform::services::WeChatResponse::Success));
    scope.runUntilIdle();
    EXPECT_EQ(delegate->weChat.size(), 1u);

    auto& qq = platform::services::QQClient::shared();
    qq.registerApp(kQQId, delegate);
    qq.sendWebPage(pageMessage(), platform::services::QQScene::Friend);
    // QQ answers carry a string result, which reaches the delegate unchanged.
    qq.answerLastRequest("-4");
    scope.runUntilIdle();
    ASSERT_EQ(delegate->qq.size(), 1u);
    EXPECT_EQ(delegate->qq[0].result, "-4");
}

TEST(ShareClientTest, DelegateGivenWithAnOwnUrlReceivesTheAnswerAndAForeignUrlChangesNothing) {
    PlatformTestScope scope;
    auto first = std::make_shared<RecordingDelegate>();
    auto second = std::make_shared<RecordingDelegate>();
    auto& weibo = platform::services::WeiboClient::shared();
    weibo.registerApp(kWeiboKey);
    // A foreign scheme is rejected and does not install second as the delegate.
    EXPECT_FALSE(weibo.handleOpenURL("wx0123456789abcdef://x", second));
    // Claiming its own URL makes first the receiver of later answers, even though registration
    // gave no delegate.
    EXPECT_TRUE(weibo.handleOpenURL("wb1234567890://response", first));
    // This rejected URL leaves the delegate as first, so second receives nothing below.
    EXPECT_FALSE(weibo.handleOpenURL("tencent1104567890://x", second));

    weibo.sendWebPage(pageMessage());
    weibo.answerLastRequest(platform::services::WeiboResponse::Success);
    scope.runUntilIdle();
    EXPECT_EQ(first->weibo.size(), 1u);
    EXPECT_TRUE(second->weibo.empty());
}

TEST(ShareClientTest, AuthorisationResponseCarriesUserAndTokenToTheDelegate) {
    PlatformTestScope scope;
    auto delegate = std::make_shared<RecordingDelegate>();
    auto& weibo = platform::services::WeiboClient::shared();
    weibo.registerApp(kWeiboKey, delegate);
    platform::services::WeiboResponse auth;
    auth.kind = platform::services::WeiboResponse::Kind::Authorize;
    auth.userId = "5012345678";
    auth.accessToken = "2.00abcdef";
    auth.userInfo = {{"screen_name", "鲸鲸客"}};
    // Delivered without any send, this leaves no request pending and is still queued for the main
    // loop like an answer.
    weibo.deliverResponse(auth);
    EXPECT_FALSE(weibo.hasPendingRequest());
    scope.runUntilIdle();
    ASSERT_EQ(delegate->weibo.size(), 1u);
    EXPECT_EQ(delegate->weibo[0].kind, platform::services::WeiboResponse::Kind::Authorize);
    EXPECT_EQ(delegate->weibo[0].userId, "5012345678");
    EXPECT_EQ(delegate->weibo[0].accessToken, "2.00abcdef");
    EXPECT_EQ(delegate->weibo[0].userInfo["screen_name"], "鲸鲸客");
}

TEST(ShareClientTest, AnswerForADelegateThatIsGoneIsDroppedQuietly) {
    PlatformTestScope scope;
    auto delegate = std::make_shared<RecordingDelegate>();
    auto& weChat = platform::services::WeChatClient::shared();
    weChat.registerApp(kWeChatId, delegate);
    weChat.sendWebPage(pageMessage(), platform::services::WeChatScene::Session);
    ASSERT_TRUE(weChat.answerLastRequest(platform::services::WeChatResponse::Success));
    delegate.reset();                               // the receiver goes away before the main loop runs
    EXPECT_EQ(scope.runLoop().runUntilIdle(), 1u);  // the delivery ran, and found no one
    // The response stays in the client's record even though no delegate received it.
    EXPECT_EQ(weChat.responses().size(), 1u);
}

// State changed inside the first scope, both registration and the installed flag, must be gone in
// the next one.
TEST(ShareClientTest, EachTestScopeStartsWithFreshClients) {
    {
        PlatformTestScope scope;
        registerAll();
        platform::services::WeChatClient::shared().setAppInstalled(false);
        EXPECT_TRUE(platform::services::QQClient::shared().isRegistered());
    }
    PlatformTestScope scope;
    EXPECT_FALSE(platform::services::QQClient::shared().isRegistered());
    EXPECT_FALSE(platform::services::WeiboClient::shared().isRegistered());
    // Installed again, although the earlier scope set the app as missing.
    EXPECT_TRUE(platform::services::WeChatClient::shared().isAppInstalled());
    // The calls from the earlier scope are not carried into this one.
    EXPECT_TRUE(platform::services::WeChatClient::shared().calls().empty());
}
