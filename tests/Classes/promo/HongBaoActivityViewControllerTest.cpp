// The send-a-red-packet page: what each record answer shows, and how the link to WeChat is
// made and asked for, on the fake HTTP client.
#include "Classes/promo/HongBaoActivityViewController.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/promo/HongBaoDetailWebViewController.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Services/ServiceClients.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/WebView.h"
#include "PromoTestSupport.h"

using platform::FakeHttpClient;
using platform::Value;
using platform::services::ServiceClients;

namespace {

// The page asks the record path as soon as it is pushed, and it asks the share path for the share
// texts; the fake client answers each path by these names.
constexpr const char* kRecord = HongBaoActivityViewController::kRecordPath;
constexpr const char* kShare = HongBaoActivityViewController::kSharePath;

// The amount is any Value, so both a number and a text can be tried. The default code holds a
// space and an ampersand so the share link must percent-encode it: "RP 12&3" becomes
// "RP%2012%263".
Value redPacketRecord(const Value& remainAmount, const std::string& code = "RP 12&3") {
    return Value{{"success", 1}, {"msg", {{"remainAmount", remainAmount}, {"code", code}}}};
}

// A successful share-texts answer. Its title, desc and targetUrl come back as the WeChat message's
// title, description and link base.
const Value kShareTexts{{"success", 1},
                        {"msg",
                         {{"title", "鲸鲸送你现金红包，快来领取！"},
                          {"desc", "好友送你一个现金红包，注册即可领取，投资可用。"},
                          {"targetUrl", "https://m.test/prom/redpacketShare.htm?from=app"}}}};

// Returns "" when no HUD is showing, so an expected "" means nothing is shown.
std::string hongBaoHudStatus() {
    const auto* item = platform::ProgressHUD::current();
    return item ? item->status : std::string();
}

}  // namespace

TEST(HongBaoActivityViewControllerTest, TheRecordAnswerChoosesTheView) {
    const struct {
        const char* name;
        FakeHttpClient::Answer answer;
        const char* view;  // the giving view's or the empty view's button; nullptr: none
        // Whether this record answer leads the page to ask the share path. Only the three answers
        // with success 1 do.
        bool asksShareTexts;
        // The HUD text expected afterwards; nullptr means it is not checked.
        const char* toast;
    } cases[] = {
        {"12.5 to give", promotest::answer(redPacketRecord(12.5)), "立即发红包", true, nullptr},
        {"12.5 as a text", promotest::answer(redPacketRecord("12.5")), "立即发红包", true, nullptr},
        {"half a yuan", promotest::answer(redPacketRecord(0.5)), "查看活动详情", true, nullptr},
        {"refused", promotest::answer(Value{{"success", 0}, {"msg", "无记录"}}), "查看活动详情", false,
         nullptr},
        {"not logged in", promotest::answer(Value{{"success", 6}, {"msg", {{"logined", 0}}}}), "查看活动详情",
         false, nullptr},
        {"other code", promotest::answer(Value{{"success", 4}, {"msg", "活动已结束"}}), nullptr, false,
         "活动已结束"},
        {"no answer", FakeHttpClient::Answer::failure(platform::HttpError::Timeout), nullptr, false,
         "系统忙，请稍后再试"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own scope, so requests and HUDs from earlier cases are not counted.
        shelltest::ShellScope scope;
        auto& http = scope.platform.http();
        // Both answers are set before the push because the page asks on being pushed.
        http.respond(kRecord, c.answer);
        http.respond(kShare, promotest::answer(kShareTexts));
        promotest::Pushed pushed(scope, makeHongBaoActivityViewController());
        auto& app = pushed.app;
        EXPECT_TRUE(app.shows("发红包"));
        // at(0) throws if no record request went out, which fails the case instead of reading
        // nothing.
        const auto sent = http.requestsTo(kRecord).at(0);
        EXPECT_TRUE(sent.field("sign").has_value());
        EXPECT_EQ(sent.field("version"), "1.0");
        EXPECT_EQ(http.requestsTo(kShare).size(), c.asksShareTexts ? 1u : 0u);
        // "立即发红包" belongs only to the giving view, while "查看活动详情" shows in the giving view and the
        // empty view alike. Half a yuan gets the empty view where 12.5 gets the giving view.
        EXPECT_EQ(app.shows("立即发红包"), c.view && std::string(c.view) == "立即发红包");
        EXPECT_EQ(app.shows("查看活动详情"), c.view != nullptr);
        // The amount is shown with two decimals, so 12.5 as a number and "12.5" as a text both
        // show "12.50".
        EXPECT_EQ(app.shows("12.50"), std::string(c.name).starts_with("12.5"));
        EXPECT_EQ(app.shows("您有                元的现金红包！"), std::string(c.name).starts_with("12.5"));
        if (c.toast) {
            EXPECT_EQ(hongBaoHudStatus(), c.toast);
        }
    }
}

TEST(HongBaoActivityViewControllerTest, AShareTapBeforeTheTextsAsksForThemAndTheLinkCarriesTheEncodedCode) {
    shelltest::ShellScope scope;
    // Only the logged-in user's code is shared.
    scope.platform.defaults().setObject(Value("login-1"), SessionKey::loginToken);
    auto& weChat = ServiceClients::current().weChat;
    weChat.registerApp("wx1");
    auto& http = scope.platform.http();
    http.respond(kRecord, promotest::answer(redPacketRecord(12.5)));
    // The first share answer is a refusal, so the texts are missing when the user taps, and its
    // msg is shown as the toast.
    http.respondOnce(kShare, promotest::answer(Value{{"success", 0}, {"msg", "暂无分享内容"}}));
    promotest::Pushed pushed(scope, makeHongBaoActivityViewController());
    auto& app = pushed.app;
    // The screen is kept so the share item can be picked through its delegate method directly.
    const auto screen = app.visible<HongBaoActivityViewController>();
    EXPECT_EQ(hongBaoHudStatus(), "暂无分享内容");

    // A tap on the moments before the texts came: nothing is sent, the texts are asked again.
    app.advance(std::chrono::seconds(5));  // the toast's mask goes
    ASSERT_TRUE(app.tap("立即发红包"));
    // The second share answer comes 1 s late, so the spinner can be seen while it is awaited.
    http.respondOnce(kShare, promotest::answer(kShareTexts).after(std::chrono::seconds(1)));
    screen->didClickOnGZButtonIndex(1);
    EXPECT_EQ(hongBaoHudStatus(), "加载中");
    EXPECT_TRUE(weChat.sentMessages().empty());
    // Two requests: the refused one made on push and the one this tap made.
    EXPECT_EQ(http.requestsTo(kShare).size(), 2u);
    app.advance(std::chrono::seconds(1));
    EXPECT_EQ(hongBaoHudStatus(), "") << "the spinner goes with the texts";

    screen->didClickOnGZButtonIndex(2);  // no such item
    EXPECT_TRUE(weChat.sentMessages().empty());
    // The texts are there now, so item 1 (the moments, a Timeline scene) sends at once.
    screen->didClickOnGZButtonIndex(1);
    ASSERT_EQ(weChat.sentMessages().size(), 1u);
    const auto& sent = weChat.sentMessages()[0];
    EXPECT_EQ(sent.scene, platform::services::WeChatScene::Timeline);
    EXPECT_EQ(sent.message.title, "鲸鲸送你现金红包，快来领取！");
    EXPECT_EQ(sent.message.description, "好友送你一个现金红包，注册即可领取，投资可用。");
    EXPECT_EQ(sent.message.thumbnailImageName, "icon_redenvel");
    // The link is targetUrl plus "&code=" plus the encoded code. It uses "&" because the targetUrl
    // already carries "?from=app".
    EXPECT_EQ(sent.message.link, "https://m.test/prom/redpacketShare.htm?from=app&code=RP%2012%263");
}

TEST(HongBaoActivityViewControllerTest, TheRulesPageLoadsTheSignedActivityPage) {
    shelltest::ShellScope scope;
    // A remaining amount of 0 gives the empty view and its "查看活动详情" button. The share path has no
    // answer here, which brings the failure toast.
    scope.platform.http().respond(kRecord, promotest::answer(redPacketRecord(0)));
    scope.platform.http().respond("prom/redPacket.htm",
                                  FakeHttpClient::Answer::ok("<html><body>规则</body></html>"));
    promotest::Pushed pushed(scope, makeHongBaoActivityViewController());
    auto& app = pushed.app;
    app.advance(std::chrono::seconds(5));  // the share texts' failure toast goes
    ASSERT_TRUE(app.tap("查看活动详情"));
    app.runUntilIdle();
    ASSERT_TRUE(app.visible<HongBaoDetailWebViewController>());
    EXPECT_TRUE(app.shows("活动详情"));
    const auto web = app.findFirst<platform::WebView>();
    ASSERT_TRUE(web);
    const std::string url = web->request().url;
    // The activity page URL carries channel, version and token in this order, and a sign further
    // on.
    EXPECT_TRUE(url.starts_with("https://m.test/prom/redPacket.htm?channel=ios&version=1.0&token=")) << url;
    EXPECT_NE(url.find("&sign="), std::string::npos);
    EXPECT_TRUE(app.textHUDs().empty()) << "the spinner goes once the page has loaded";
}
