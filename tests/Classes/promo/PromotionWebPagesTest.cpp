// The invitation page and the lucky wheel: what they load, what their markers make them do,
// the invitation link and its panel, and the lucky wheel's extra chance after its own share.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/common/AppNotifications.h"
#include "Classes/common/AppVersion.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/promo/YaoqingWebViewController.h"
#include "Classes/promo/ZhuanpanWebViewController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Classes/ui/SharePanel.h"
#include "Platform/Foundation/Md5.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Services/ServiceClients.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "support/PlatformHostsConfig.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;
using platform::services::ServiceClients;
using platform::services::WeChatScene;

namespace {

constexpr const char* kLinkPath = YaoqingWebViewController::kLinkPath;
constexpr const char* kAddCountPath = ZhuanpanWebViewController::kAddCountPath;
constexpr const char* kPages = "https://m.jj.test:8443/m/";
const char* kPromotionHtml = "<html><head><title>活动</title></head><body><h1>活动</h1></body></html>";

// The value is serialised as the body of a successful HTTP answer.
FakeHttpClient::Answer json(const Value& body) {
    return FakeHttpClient::Answer::ok(body.dump());
}
// A good invitation-link answer: success 1, with the link itself in msg.
const Value kLink{{"success", 1}, {"msg", "https://m.jj.test:8443/m/invite/share.htm?code=JJ0001"}};

// Empty when no HUD is up, so a test can check that the HUD went away by comparing with "".
std::string promotionHudStatus() {
    const auto* item = platform::ProgressHUD::current();
    return item ? item->status : std::string();
}

// Each instance stores the token "dtok", serves one fixed HTML page for both promotion pages and
// registers WeChat and QQ. checkMarkers builds a new one per case, so no state carries over
// between cases.
struct PromotionPageFixture {
    PromotionPageFixture() {
        testsupport::installPlatformHostsConfig();
        registerStoryboardScenes();
        scope.defaults().setObject("dtok", SessionKey::defauleToken);
        scope.http().respond(YaoqingWebViewController::kPagePath, FakeHttpClient::Answer::ok(kPromotionHtml));
        scope.http().respond(ZhuanpanWebViewController::kPagePath,
                             FakeHttpClient::Answer::ok(kPromotionHtml));
        clients().weChat.registerApp("wx1");
        clients().qq.registerApp("1101");
    }
    static ServiceClients& clients() { return ServiceClients::current(); }

    // Pushes the page without animation and advances 100 ms, so the page has loaded before the
    // test looks at it.
    template <class Page>
    std::shared_ptr<Page> open() {
        auto page = std::make_shared<Page>();
        navigation->pushViewController(page, false);
        app.advance(100ms);
        return page;
    }
    // The page judges a navigation to `url`; whether it lets it load.
    template <class Page>
    bool navigate(Page& page, const std::string& url) {
        auto& web = *app.findFirst<platform::WebView>();
        return page.shouldStartLoadWithRequest(web, platform::HttpRequest::get(url),
                                               platform::WebNavigationType::LinkClicked);
    }
    // Counts login screens on the stack; a login marker pushes one.
    size_t logins() const {
        size_t found = 0;
        for (const auto& screen : navigation->viewControllers())
            if (std::dynamic_pointer_cast<LoginProViewController>(screen)) ++found;
        return found;
    }

    platform::testing::PlatformTestScope scope;
    std::shared_ptr<platform::NavigationController> navigation =
        std::make_shared<MainNavigationController>(std::make_shared<platform::ViewController>());
    platform::testing::ScreenDriver app{scope, navigation};
};

// How often a marker's action ran so far, for each kind of action.
struct Acted {
    size_t linkRequests = 0;
    size_t chats = 0;
    size_t moments = 0;
    size_t logins = 0;
    bool operator==(const Acted&) const = default;
};

// Takes a snapshot of every kind of effect: link requests over HTTP, WeChat messages split by
// scene, and login screens on the stack.
Acted acted(PromotionPageFixture& f) {
    Acted a;
    a.linkRequests = f.scope.http().requestsTo(kLinkPath).size();
    for (const auto& sent : PromotionPageFixture::clients().weChat.sentMessages())
        ++(sent.scene == WeChatScene::Session ? a.chats : a.moments);
    a.logins = f.logins();
    return a;
}

struct MarkerCase {
    std::string url;
    Acted once;  // what one run of the marker's action does; all zero: no marker
};

// A first hit acts 0.5 s later and lets the page load; a second acts at once and is refused.
template <class Page>
void checkMarkers(const std::vector<MarkerCase>& cases) {
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(c.url);
        PromotionPageFixture f;
        f.scope.http().respond(kLinkPath, json(kLink));
        const auto page = f.open<Page>();
        // A case whose counts are all zero is a URL that must not act.
        const bool marker = !(c.once == Acted{});
        // The first hit is let through whether or not the URL is a marker.
        EXPECT_TRUE(f.navigate(*page, c.url));
        // At 400 ms nothing has run; by 600 ms the delayed action has run once.
        f.app.advance(400ms);
        EXPECT_EQ(acted(f), Acted{});
        f.app.advance(200ms);
        EXPECT_EQ(acted(f), c.once);
        f.app.advance(5s);  // the panel, toast or login settles
        // Clears what the first run left on screen, so the second hit starts from the page itself.
        if (const auto panel = f.app.findFirst<SharePanel>()) panel->tappedCancel();
        if (f.logins()) f.navigation->popToViewController(*page, false);
        f.app.advance(1s);
        // A marker's second hit is refused and acts at once, so every count doubles; a URL that is
        // not a marker still loads.
        EXPECT_EQ(f.navigate(*page, c.url), !marker);
        Acted twice = c.once;
        twice.linkRequests *= 2, twice.chats *= 2, twice.moments *= 2, twice.logins *= 2;
        // logins counts the screens on the stack, not the runs of the action.
        if (c.once.logins) twice.logins = 1;  // the first login was left
        EXPECT_EQ(acted(f), twice);
    }
}

}  // namespace

TEST(PromotionWebPagesTest, BothPagesLoadOnceWithTheSignedQueryAndAppVInTheirOwnOrder) {
    PromotionPageFixture f;
    const std::string version = appShortVersion();
    // appV, channel, token, version in ascending key order.
    const std::string signature = platform::md5Hex(version + "|ios|dtok|1.0|" + testsupport::kHostsTestSalt);
    f.open<YaoqingWebViewController>();
    EXPECT_TRUE(f.app.shows("邀请有奖"));
    // The two pages order their query fields differently, the invitation page with token before
    // appV and the wheel with appV before token, yet both carry the same sign.
    EXPECT_EQ(f.scope.http().lastRequest().url,
              std::string(kPages) + "prom/recommend.htm?channel=ios&version=1.0&token=dtok&appV=" + version +
                  "&sign=" + signature);
    EXPECT_TRUE(f.app.textHUDs().empty()) << "the spinner goes with the load";

    f.open<ZhuanpanWebViewController>();
    EXPECT_TRUE(f.app.shows("幸运大转盘"));
    EXPECT_EQ(f.scope.http().lastRequest().url,
              std::string(kPages) + "prom/lotteryDaily.htm?channel=ios&version=1.0&appV=" + version +
                  "&token=dtok&sign=" + signature);
    // A push and pop makes the wheel appear again without loading it again.
    f.navigation->pushViewController(std::make_shared<platform::ViewController>(), false);
    f.navigation->popViewController(false);
    f.app.advance(1s);
    EXPECT_EQ(f.scope.http().requestsTo("prom/lotteryDaily.htm").size(), 1u) << "loaded once";
}

TEST(PromotionWebPagesTest, TheInvitationPagesMarkers) {
    const std::string page = std::string(kPages) + "prom/recommend.htm";
    // On the invitation page the share marker asks for the link, and the login marker pushes the
    // login screen.
    checkMarkers<YaoqingWebViewController>({
        {page + "#share_recommend", {.linkRequests = 1}},
        {page + "?token=x#isGoLogin", {.logins = 1}},
        // Only the exact fragment, only on the platform's hosts.
        {page + "#share_recommend_now", {}},
        {page + "?next=%23share_recommend", {}},
        {page + "?go=isGoLogin", {}},
        {"https://shop.example.com/jjk#share_recommend", {}},
        {"http://m.jj.test:8443/m/prom/recommend.htm#isGoLogin", {}},
        // The lucky wheel's markers mean nothing here.
        {page + "#share_wechat", {}},
    });
}

TEST(PromotionWebPagesTest, TheLuckyWheelsMarkers) {
    const std::string page = std::string(kPages) + "prom/lotteryDaily.htm";
    // On the wheel each share marker sends a WeChat message directly, with no link request.
    checkMarkers<ZhuanpanWebViewController>({
        {page + "#share_wechat", {.chats = 1}},
        {page + "#share_circleFriends", {.moments = 1}},
        {page + "#isGoLogin", {.logins = 1}},
        {page + "?share_wechat=1", {}},
        {page + "#share_wechat#isGoLogin", {}},
        {"https://shop.example.com/jjk#share_circleFriends", {}},
        {page + "#share_recommend", {}},
    });
}

TEST(PromotionWebPagesTest, TwoQuickHitsActOnceAndEachMarkerCountsOnItsOwn) {
    PromotionPageFixture f;
    const auto page = f.open<ZhuanpanWebViewController>();
    const std::string wheel = std::string(kPages) + "prom/lotteryDaily.htm";
    // The second hit comes within the half-second wait, so it is refused and acts at once, which
    // leaves one chat.
    EXPECT_TRUE(f.navigate(*page, wheel + "#share_wechat"));
    f.app.advance(200ms);
    EXPECT_FALSE(f.navigate(*page, wheel + "#share_wechat"));
    EXPECT_EQ(acted(f).chats, 1u);
    f.app.advance(1s);
    EXPECT_EQ(acted(f).chats, 1u) << "the pending run was cancelled";
    // The moments marker has its own counter: its first hit waits.
    EXPECT_TRUE(f.navigate(*page, wheel + "#share_circleFriends"));
    EXPECT_EQ(acted(f).moments, 0u);
    f.app.advance(600ms);
    EXPECT_EQ(acted(f).moments, 1u);
}

// The page's markers act after half a second. A share tapped just after the page's login link is
// the page's, though the login has come over the page by the time it asks for the link: no spinner
// turns over the login. Back on the page while the link is still on its way, its spinner turns
// there, and its failure is said there.
TEST(PromotionWebPagesTest, AShareWhoseWaitEndsUnderThePagesLoginTurnsAndSpeaksOnThePage) {
    PromotionPageFixture f;
    f.scope.http().respond(
        YaoqingWebViewController::kPagePath,
        FakeHttpClient::Answer::ok(
            "<html><head><title>邀请</title></head><body><a href=\"?token=x#isGoLogin\">去登录</a>"
            "<a href=\"#share_recommend\">去分享</a></body></html>"));
    // The link request fails only after 3 s, so it is still on its way when the test goes back to
    // the page.
    f.scope.http().respond(kLinkPath,
                           FakeHttpClient::Answer::failure(platform::HttpError::Connection).after(3s));
    const auto page = f.open<YaoqingWebViewController>();
    // The login hit comes at 0 and the share hit 100 ms later. Each acts half a second after its
    // hit, so the link request leaves while the login already covers the page.
    ASSERT_TRUE(f.app.tap("去登录"));
    f.app.advance(100ms);
    ASSERT_TRUE(f.app.tap("去分享"));
    f.app.advance(1s);
    ASSERT_EQ(f.logins(), 1u);
    ASSERT_EQ(f.scope.http().requestsTo(kLinkPath).size(), 1u);
    EXPECT_EQ(f.app.spinners(), std::vector<std::string>{}) << "over the login";

    // An animated pop; by 500 ms the page is visible again, and the spinner of the pending request
    // shows there.
    f.navigation->popToViewController(*page, true);
    f.app.advance(500ms);
    ASSERT_EQ(f.app.visibleViewController(), page);
    EXPECT_EQ(f.app.spinners(), std::vector<std::string>{"加载中"});
    // The request fails 3 s after it left, and its failure is said on the page.
    f.app.advance(2500ms);
    EXPECT_EQ(promotionHudStatus(), "系统忙，请稍后再试");
}

TEST(PromotionWebPagesTest, TheInvitationLinkAnswerOffersThePanelOrSaysWhy) {
    const struct {
        const char* name;
        FakeHttpClient::Answer answer;
        const char* toast;  // nullptr: the panel
    } cases[] = {
        {"link", json(kLink), nullptr},
        {"refused", json(Value{{"success", 0}, {"msg", "活动已结束"}}), "活动已结束"},
        {"no success", json(Value{{"msg", "处理中"}}), "处理中"},
        {"transport", FakeHttpClient::Answer::failure(platform::HttpError::Timeout), "系统忙，请稍后再试"},
        // Logged out: the answer's `msg` is an object, no text to show.
        {"not logged in", json(Value{{"success", 6}, {"msg", {{"logined", 1}}}}), "您还未登录"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PromotionPageFixture f;
        // Delayed by 1 s, so the second call below comes while the first request is still pending.
        f.scope.http().respond(kLinkPath, c.answer.after(1s));
        const auto page = f.open<YaoqingWebViewController>();
        page->shareWechat();
        page->shareWechat();  // one request at a time
        EXPECT_EQ(promotionHudStatus(), "加载中");
        // The loading HUD uses the black mask, and so does each failure toast.
        EXPECT_EQ(platform::ProgressHUD::current()->mask, platform::HUDMaskType::Black);
        f.app.advance(1s);
        const auto sent = f.scope.http().requestsTo(kLinkPath);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_TRUE(sent[0].field("sign").has_value());
        const auto panel = f.app.findFirst<SharePanel>();
        if (c.toast) {
            EXPECT_EQ(promotionHudStatus(), c.toast);
            EXPECT_EQ(platform::ProgressHUD::current()->mask, platform::HUDMaskType::Black);
            EXPECT_EQ(panel, nullptr);
            // After any failure shareDic stays null, so the next share has to ask for the link
            // again.
            EXPECT_TRUE(page->shareDic().is_null());
            continue;
        }
        EXPECT_EQ(promotionHudStatus(), "");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->titleLabel()->text(), "分享到");
        std::vector<std::string> items;
        for (const auto& view : panel->itemViews()) items.push_back(view->image().name());
        // The panel offers WeChat, WeChat moments, QQ and the QQ zone, in that order.
        EXPECT_EQ(items, (std::vector<std::string>{"weixin", "weixinpengyouquan", "QQ", "qqkongjian"}));
        EXPECT_EQ(platform::ValueRef(page->shareDic())["msg"].text(), kLink["msg"].get<std::string>());
    }
}

TEST(PromotionWebPagesTest, PanelPositionsSendTheInvitationAndWithoutALinkAskForItAgain) {
    PromotionPageFixture f;
    auto& clients = PromotionPageFixture::clients();
    // Every link request times out here, so no link is ever kept.
    f.scope.http().respond(kLinkPath, FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
    const auto page = f.open<YaoqingWebViewController>();
    // Without a link, each of positions 0 to 2 asks for it again, while position 3, the QQ zone,
    // asks nothing.
    for (int64_t index = 0; index < 3; ++index) {
        page->didClickOnShareButtonIndex(index);
        f.app.advance(5s);
    }
    EXPECT_EQ(f.scope.http().requestsTo(kLinkPath).size(), 3u);
    page->didClickOnShareButtonIndex(3);
    EXPECT_EQ(f.scope.http().requestsTo(kLinkPath).size(), 3u) << "the QQ zone asks nothing";

    f.scope.http().respond(kLinkPath, json(kLink));
    page->shareWechat();
    f.app.advance(1s);
    const auto panel = f.app.findFirst<SharePanel>();
    ASSERT_TRUE(panel);
    // Tapping the QQ zone item closes the panel and sends nothing.
    for (const char* item : {"qqkongjian"}) {
        for (const auto& view : panel->itemViews())
            if (view->image().name() == item) {
                ASSERT_TRUE(f.app.tap(*view));
            }
    }
    f.app.advance(1s);
    EXPECT_EQ(f.app.findFirst<SharePanel>(), nullptr) << "the QQ zone closes the panel";
    EXPECT_TRUE(clients.weChat.sentMessages().empty());
    EXPECT_TRUE(clients.qq.sentMessages().empty());
    // With the link kept, positions 0 to 3 send a chat, a moments message, a QQ message and
    // nothing.
    for (int64_t index = 0; index < 4; ++index) page->didClickOnShareButtonIndex(index);
    const std::string link = kLink["msg"].get<std::string>();
    ASSERT_EQ(clients.weChat.sentMessages().size(), 2u);
    EXPECT_EQ(clients.weChat.sentMessages()[0].scene, WeChatScene::Session);
    EXPECT_EQ(clients.weChat.sentMessages()[1].scene, WeChatScene::Timeline);
    EXPECT_EQ(clients.weChat.sentMessages()[0].message.title, "炸了！99%的人看到这个都领取了！");
    EXPECT_EQ(clients.weChat.sentMessages()[0].message.link, link);
    ASSERT_EQ(clients.qq.sentMessages().size(), 1u);
    EXPECT_EQ(clients.qq.sentMessages()[0].message.link, link);
    EXPECT_EQ(clients.qq.sentMessages()[0].message.thumbnailImageName, "鲸头");
}

TEST(PromotionWebPagesTest, OnlyTheLuckyWheelsOwnWeChatShareEarnsOneExtraChance) {
    PromotionPageFixture f;
    auto& weChat = PromotionPageFixture::clients().weChat;
    f.scope.http().respond(kAddCountPath, json(Value{{"success", 1}, {"msg", ""}}));
    const auto page = f.open<ZhuanpanWebViewController>();
    // Posts WXSuccess just as the app delegate does after a successful WeChat answer.
    const auto post = [&] { f.scope.notifications().post(std::string(AppNotification::WXSuccess)); };

    post();  // another screen's share
    f.app.advance(1s);
    EXPECT_TRUE(f.scope.http().requestsTo(kAddCountPath).empty());

    // The wheel's own share goes out at once with its page link, with no link request.
    page->shareWechat();
    ASSERT_EQ(weChat.sentMessages().size(), 1u);
    EXPECT_EQ(weChat.sentMessages()[0].message.title, "据说，每一个点进来的人都领到钱了！");
    EXPECT_EQ(weChat.sentMessages()[0].message.link, std::string(kPages) + "prom/lotteryDaily.htm");
    // The first success starts the addCount request behind a loading HUD.
    post();
    EXPECT_EQ(promotionHudStatus(), "加载中");
    post();  // the same share's success heard twice
    f.app.advance(1s);
    const auto sent = f.scope.http().requestsTo(kAddCountPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].field("sign").has_value());
    EXPECT_EQ(sent[0].field("version"), "1.0");
    EXPECT_EQ(promotionHudStatus(), "");

    // A share WeChat could not take waits for nothing.
    weChat.setAppInstalled(false);
    page->sharecircleFriends();
    post();
    f.app.advance(1s);
    EXPECT_EQ(f.scope.http().requestsTo(kAddCountPath).size(), 1u);
}

TEST(PromotionWebPagesTest, ARefusedExtraChanceSaysWhy) {
    const struct {
        const char* name;
        FakeHttpClient::Answer answer;
        const char* toast;
    } cases[] = {
        {"refused", json(Value{{"success", 0}, {"msg", "今日分享次数已用完"}}), "今日分享次数已用完"},
        {"transport", FakeHttpClient::Answer::failure(platform::HttpError::Connection), "系统忙，请稍后再试"},
        {"not logged in", json(Value{{"success", 6}, {"msg", {{"logined", 1}}}}), "您还未登录"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PromotionPageFixture f;
        f.scope.http().respond(kAddCountPath, c.answer);
        const auto page = f.open<ZhuanpanWebViewController>();
        page->shareWechat();
        f.scope.notifications().post(std::string(AppNotification::WXSuccess));
        // The toast is the server's msg, the busy text after a transport failure, or the
        // not-logged-in text when msg is an object.
        f.app.advance(100ms);
        EXPECT_EQ(promotionHudStatus(), c.toast);
        EXPECT_EQ(platform::ProgressHUD::current()->mask, platform::HUDMaskType::Black);
    }
}
