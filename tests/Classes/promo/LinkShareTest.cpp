// The three web-page messages and when a link share sends nothing.
#include <gtest/gtest.h>

#include "Classes/common/AppNotifications.h"
#include "Classes/promo/LinkShare.h"
#include "Classes/shell/AppDelegate.h"
#include "Platform/Services/ServiceClients.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Banner.h"
#include "support/PlatformHostsConfig.h"

using platform::services::ServiceClients;

namespace {

// Each test starts with WeChat, QQ and Weibo registered under an app id, so a share to any target
// can go out at once, and the scope member gives each test its own platform state.
class LinkShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::installPlatformHostsConfig();
        clients().weChat.registerApp("wx1");
        clients().qq.registerApp("1101");
        clients().weibo.registerApp("3001");
    }
    // All three clients hang off this shared object, so the messages a test reads are every
    // message sent during that test, in send order.
    static ServiceClients& clients() { return ServiceClients::current(); }
    platform::testing::PlatformTestScope scope;
};

}  // namespace

TEST_F(LinkShareTest, EachTargetGetsItsMessageWithTheSitesTextsThumbnailAndLink) {
    // Built with a ready link, so share() can send on the first call; the next test builds one
    // from a callback instead.
    LinkShare share(ShareSite::luckyWheelLink());
    const ShareSite site = ShareSite::luckyWheel();
    EXPECT_EQ(share.link(), "https://m.jj.test:8443/m/prom/lotteryDaily.htm");
    ASSERT_TRUE(share.share(ShareTarget::WeChatChat, site));
    ASSERT_TRUE(share.share(ShareTarget::WeChatMoments, site));
    // QQ gets the invitation site while the others get the lucky wheel, so the site argument picks
    // the title, description and thumbnail per call, while the link stays the share's own.
    ASSERT_TRUE(share.share(ShareTarget::QQ, ShareSite::invitation()));
    ASSERT_TRUE(share.share(ShareTarget::Weibo, site));

    // Chat and moments both go through the one WeChat client and differ only in scene: Session for
    // chat, Timeline for moments.
    const auto& weChat = clients().weChat.sentMessages();
    ASSERT_EQ(weChat.size(), 2u);
    EXPECT_EQ(weChat[0].scene, platform::services::WeChatScene::Session);
    EXPECT_EQ(weChat[1].scene, platform::services::WeChatScene::Timeline);
    EXPECT_EQ(weChat[0].message.title, "据说，每一个点进来的人都领到钱了！");
    EXPECT_EQ(weChat[0].message.description,
              "鲸鲸客疯狂大转盘，iPhone6s、1999元体验金、现金红包、加息券、每天都有机会领取哦！");
    EXPECT_EQ(weChat[0].message.thumbnailImageName, "红包");
    EXPECT_EQ(weChat[0].message.link, share.link());

    const auto& qq = clients().qq.sentMessages().at(0).message;
    EXPECT_EQ(qq.title, "炸了！99%的人看到这个都领取了！");
    EXPECT_EQ(qq.description, "动动手指，赚10元的秘密就在这里。");
    EXPECT_EQ(qq.thumbnailImageName, "鲸头");

    // Weibo takes the site's description as its text and the title as a field of its own, next to
    // a fixed objectId.
    const auto& weibo = clients().weibo.sentMessages().at(0).message;
    EXPECT_EQ(weibo.text, site.description);
    EXPECT_EQ(weibo.objectId, "identifier1");
    EXPECT_EQ(weibo.title, site.title);
    EXPECT_EQ(weibo.link, share.link());
}

TEST_F(LinkShareTest, ALinkFromTheServerIsAskedForAndNothingGoesOutUntilItCame) {
    int asked = 0;
    // Without a link, each share calls this callback and returns false, so two shares mean two
    // asks and no messages on either client.
    LinkShare share([&] { ++asked; });
    EXPECT_FALSE(share.share(ShareTarget::WeChatChat, ShareSite::invitation()));
    EXPECT_FALSE(share.share(ShareTarget::QQ, ShareSite::invitation()));
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(clients().weChat.sentMessages().empty());
    EXPECT_TRUE(clients().qq.sentMessages().empty());

    // Once the link is set, the share sends with it and does not ask again, so asked stays at 2.
    share.setLink("https://www.jj.test/r/abc");
    EXPECT_TRUE(share.share(ShareTarget::WeChatChat, ShareSite::invitation()));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(clients().weChat.sentMessages().at(0).message.link, "https://www.jj.test/r/abc");
}

TEST_F(LinkShareTest, TheAppDelegateTurnsEachClientsAnswerIntoTheBannerAndWXSuccess) {
    auto delegate = std::make_shared<AppDelegate>();
    // All three clients answer to the one delegate, which turns each answer into a banner and
    // sometimes a WXSuccess notification.
    clients().weChat.setDelegate(delegate);
    clients().qq.setDelegate(delegate);
    clients().weibo.setDelegate(delegate);
    int wxSuccess = 0;
    auto observer = scope.notifications().addObserver(std::string(AppNotification::WXSuccess),
                                                      [&](const auto&) { ++wxSuccess; });
    LinkShare share(ShareSite::luckyWheelLink());
    const auto banner = [] {
        const auto* item = platform::Banner::current();
        return item ? item->title : std::string();
    };

    struct Case {
        ShareTarget target;
        std::function<void()> answer;
        const char* banner;
        // The WXSuccess count expected after this case, counted across all cases so far.
        int wxSuccess;
    };
    // Only the first case, a WeChat chat answered 0, raises WXSuccess; every later case leaves the
    // total at 1, whatever its answer. QQ answers with a string code, WeChat and Weibo with an
    // integer.
    const std::vector<Case> cases = {
        {ShareTarget::WeChatChat, [] { clients().weChat.answerLastRequest(0); }, "分享成功", 1},
        {ShareTarget::WeChatMoments, [] { clients().weChat.answerLastRequest(-2); }, "分享失败", 1},
        {ShareTarget::QQ, [] { clients().qq.answerLastRequest(std::string("0")); }, "分享成功", 1},
        {ShareTarget::QQ, [] { clients().qq.answerLastRequest(std::string("-4")); }, "分享失败", 1},
        {ShareTarget::Weibo, [] { clients().weibo.answerLastRequest(0); }, "分享成功", 1},
        {ShareTarget::Weibo, [] { clients().weibo.answerLastRequest(-1); }, "分享失败", 1},
    };
    for (const Case& c : cases) {
        // Cleared first so that the banner left by the previous case cannot pass this case's
        // check.
        platform::Banner::dismiss();
        ASSERT_TRUE(share.share(c.target, ShareSite::luckyWheel()));
        c.answer();
        // The answer reaches the delegate later, so the banner and the notification are only
        // checked once everything queued has run.
        scope.runUntilIdle();
        EXPECT_EQ(banner(), c.banner);
        EXPECT_EQ(wxSuccess, c.wxSuccess);
    }
}
