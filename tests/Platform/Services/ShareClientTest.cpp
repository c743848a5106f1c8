#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Services/QQClient.h"
#include "Platform/Services/WeChatClient.h"
#include "Platform/Services/WeiboClient.h"
#include "Platform/Testing/PlatformTestScope.h"

using namespace platform::services;
using platform::testing::PlatformTestScope;

namespace {

constexpr const char* kWeChatId = "wx0123456789abcdef";
constexpr const char* kQQId = "1104567890";
constexpr const char* kWeiboKey = "1234567890";

struct RecordingDelegate : WeChatDelegate, QQDelegate, WeiboDelegate {
    std::vector<WeChatResponse> weChat;
    std::vector<QQResponse> qq;
    std::vector<WeiboResponse> weibo;
    void onResp(const WeChatResponse& response) override { weChat.push_back(response); }
    void onResp(const QQResponse& response) override { qq.push_back(response); }
    void didReceiveWeiboResponse(const WeiboResponse& response) override { weibo.push_back(response); }
};

WebPageMessage pageMessage() {
    WebPageMessage message;
    message.title = "据说，每一个点进来的人都领到钱了！";
    message.description = "鲸鲸客疯狂大转盘";
    message.link = "https://m.example.test/prom/lotteryDaily.htm";
    message.thumbnailImageName = "红包";
    return message;
}

void registerAll() {
    WeChatClient::shared().registerApp(kWeChatId);
    QQClient::shared().registerApp(kQQId);
    WeiboClient::shared().registerApp(kWeiboKey);
}

}  // namespace

TEST(ShareClientTest, SendIsHandedOverAndRecordedOnlyWhenRegisteredAndInstalled) {
    PlatformTestScope scope;
    auto& weChat = WeChatClient::shared();
    EXPECT_TRUE(weChat.isAppInstalled());
    EXPECT_FALSE(weChat.sendWebPage(pageMessage(), WeChatScene::Session));
    EXPECT_FALSE(weChat.registerApp(""));
    EXPECT_FALSE(weChat.isRegistered());

    ASSERT_TRUE(weChat.registerApp(kWeChatId));
    EXPECT_TRUE(weChat.sendWebPage(pageMessage(), WeChatScene::Timeline));
    ASSERT_EQ(weChat.sentMessages().size(), 1u);
    EXPECT_EQ(weChat.sentMessages()[0].scene, WeChatScene::Timeline);
    EXPECT_EQ(weChat.sentMessages()[0].message.thumbnailImageName, "红包");
    EXPECT_EQ(weChat.sentMessages()[0].message.link, "https://m.example.test/prom/lotteryDaily.htm");
    EXPECT_TRUE(weChat.hasPendingRequest());

    weChat.setAppInstalled(false);
    EXPECT_FALSE(weChat.sendWebPage(pageMessage(), WeChatScene::Session));
    EXPECT_FALSE(weChat.openApp());
    EXPECT_EQ(weChat.sentMessages().size(), 1u);

    auto& qq = QQClient::shared();
    qq.registerApp(kQQId);
    WebPageMessage news = pageMessage();
    news.thumbnailBytes = std::string("\x89PNG\r\n\x1a\n\0", 9);
    EXPECT_TRUE(qq.sendWebPage(news, QQScene::Zone));
    EXPECT_EQ(qq.sentMessages().at(0).scene, QQScene::Zone);
    EXPECT_EQ(qq.sentMessages().at(0).message.thumbnailBytes.size(), 9u);

    auto& weibo = WeiboClient::shared();
    weibo.enableDebugMode(true);
    weibo.registerApp(kWeiboKey);
    WebPageMessage post = pageMessage();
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
        EXPECT_EQ(WeChatClient::shared().handleOpenURL(c.url), c.weChat);
        EXPECT_EQ(QQClient::shared().handleOpenURL(c.url), c.qq);
        EXPECT_EQ(QQClient::shared().handleAuthOpenURL(c.url), c.qq);
        EXPECT_EQ(WeiboClient::shared().handleOpenURL(c.url), c.weibo);
    }
    EXPECT_EQ(WeiboClient::shared().handledURLs(),
              (std::vector<std::string>{"wb1234567890://response?id=1"}));
}

TEST(ShareClientTest, UnregisteredClientClaimsNoUrlEvenItsBarePrefix) {
    PlatformTestScope scope;
    EXPECT_EQ(QQClient::shared().urlScheme(), "");
    EXPECT_FALSE(QQClient::shared().handleOpenURL("tencent://x"));
    EXPECT_FALSE(WeiboClient::shared().handleOpenURL("wb://x"));
    EXPECT_FALSE(WeChatClient::shared().handleOpenURL("://x"));
}

TEST(ShareClientTest, AnswerReachesTheRegisteredDelegateOnTheMainRunLoop) {
    PlatformTestScope scope;
    auto delegate = std::make_shared<RecordingDelegate>();
    auto& weChat = WeChatClient::shared();
    weChat.registerApp(kWeChatId, delegate);
    EXPECT_FALSE(weChat.answerLastRequest(WeChatResponse::Success));  // nothing sent yet

    ASSERT_TRUE(weChat.sendWebPage(pageMessage(), WeChatScene::Session));
    ASSERT_TRUE(weChat.answerLastRequest(WeChatResponse::UserCancelled));
    EXPECT_TRUE(delegate->weChat.empty());  // not before the main loop runs
    scope.runUntilIdle();
    ASSERT_EQ(delegate->weChat.size(), 1u);
    EXPECT_EQ(delegate->weChat[0].errorCode, -2);

    // One answer per handed-over message.
    EXPECT_FALSE(weChat.hasPendingRequest());
    EXPECT_FALSE(weChat.answerLastRequest(WeChatResponse::Success));
    scope.runUntilIdle();
    EXPECT_EQ(delegate->weChat.size(), 1u);

    auto& qq = QQClient::shared();
    qq.registerApp(kQQId, delegate);
    qq.sendWebPage(pageMessage(), QQScene::Friend);
    qq.answerLastRequest("-4");
    scope.runUntilIdle();
    ASSERT_EQ(delegate->qq.size(), 1u);
    EXPECT_EQ(delegate->qq[0].result, "-4");
}

TEST(ShareClientTest, DelegateGivenWithAnOwnUrlReceivesTheAnswerAndAForeignUrlChangesNothing) {
    PlatformTestScope scope;
    auto first = std::make_shared<RecordingDelegate>();
    auto second = std::make_shared<RecordingDelegate>();
    auto& weibo = WeiboClient::shared();
    weibo.registerApp(kWeiboKey);
    EXPECT_FALSE(weibo.handleOpenURL("wx0123456789abcdef://x", second));
    EXPECT_TRUE(weibo.handleOpenURL("wb1234567890://response", first));
    EXPECT_FALSE(weibo.handleOpenURL("tencent1104567890://x", second));

    weibo.sendWebPage(pageMessage());
    weibo.answerLastRequest(WeiboResponse::Success);
    scope.runUntilIdle();
    EXPECT_EQ(first->weibo.size(), 1u);
    EXPECT_TRUE(second->weibo.empty());
}

TEST(ShareClientTest, AuthorisationResponseCarriesUserAndTokenToTheDelegate) {
    PlatformTestScope scope;
    auto delegate = std::make_shared<RecordingDelegate>();
    auto& weibo = WeiboClient::shared();
    weibo.registerApp(kWeiboKey, delegate);
    WeiboResponse auth;
    auth.kind = WeiboResponse::Kind::Authorize;
    auth.userId = "5012345678";
    auth.accessToken = "2.00abcdef";
    auth.userInfo = {{"screen_name", "鲸鲸客"}};
    weibo.deliverResponse(auth);
    EXPECT_FALSE(weibo.hasPendingRequest());
    scope.runUntilIdle();
    ASSERT_EQ(delegate->weibo.size(), 1u);
    EXPECT_EQ(delegate->weibo[0].kind, WeiboResponse::Kind::Authorize);
    EXPECT_EQ(delegate->weibo[0].userId, "5012345678");
    EXPECT_EQ(delegate->weibo[0].accessToken, "2.00abcdef");
    EXPECT_EQ(delegate->weibo[0].userInfo["screen_name"], "鲸鲸客");
}

TEST(ShareClientTest, AnswerForADelegateThatIsGoneIsDroppedQuietly) {
    PlatformTestScope scope;
    auto delegate = std::make_shared<RecordingDelegate>();
    auto& weChat = WeChatClient::shared();
    weChat.registerApp(kWeChatId, delegate);
    weChat.sendWebPage(pageMessage(), WeChatScene::Session);
    ASSERT_TRUE(weChat.answerLastRequest(WeChatResponse::Success));
    delegate.reset();                               // the receiver goes away before the main loop runs
    EXPECT_EQ(scope.runLoop().runUntilIdle(), 1u);  // the delivery ran, and found no one
    EXPECT_EQ(weChat.responses().size(), 1u);
}

TEST(ShareClientTest, EachTestScopeStartsWithFreshClients) {
    {
        PlatformTestScope scope;
        registerAll();
        WeChatClient::shared().setAppInstalled(false);
        EXPECT_TRUE(QQClient::shared().isRegistered());
    }
    PlatformTestScope scope;
    EXPECT_FALSE(QQClient::shared().isRegistered());
    EXPECT_FALSE(WeiboClient::shared().isRegistered());
    EXPECT_TRUE(WeChatClient::shared().isAppInstalled());
    EXPECT_TRUE(WeChatClient::shared().calls().empty());
}
