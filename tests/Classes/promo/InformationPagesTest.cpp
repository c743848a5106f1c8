// The discover page and the information pages it leads to: the version, following the
// platform, feedback, about us and the agreements, on the fake HTTP client.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Classes/common/AppVersion.h"
#include "Classes/promo/AboutViewController.h"
#include "Classes/promo/AgreementViewController.h"
#include "Classes/promo/DiscoverTableViewController.h"
#include "Classes/promo/FeedBackController.h"
#include "Classes/promo/MessageViewController.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/promo/SpecialStatementViewController.h"
#include "Classes/promo/WeiboGZViewController.h"
#include "Classes/ui/SharePanel.h"
#include "Platform/Services/ServiceClients.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/TextView.h"
#include "PromoTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;

namespace {

// The discover page asks the recommend path for its link, and the feedback page posts to the
// feedback path.
constexpr const char* kRecommendUrlPath = "prom/recommend_url.htm";
constexpr const char* kFeedback = "utils/feedback.htm";

// Returns "" when no HUD is showing.
std::string infoHudStatus() {
    const auto* item = platform::ProgressHUD::current();
    return item ? item->status : std::string();
}

// Taps the showing panel's item with the image.
bool tapPanelItem(platform::testing::ScreenDriver& app, const std::string& image) {
    const auto panel = app.findFirst<SharePanel>();
    // Returns false when no panel is showing.
    if (!panel) return false;
    // Work queued by showing the panel runs before its items are read.
    app.runUntilIdle();
    for (const auto& view : panel->itemViews())
        if (view->image().name() == image) return app.tap(*view);
    return false;
}

// Builds the long feedback texts that reach the 500-unit edge.
std::string repeated(const std::string& unit, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += unit;
    return text;
}

}  // namespace

TEST(InformationPagesTest, DiscoverShowsTheVersionAsItIsAndAsksForTheLinkOnce) {
    const struct {
        const char* name;
        FakeHttpClient::Answer answer;
        const char* link;
        // The HUD text after the answer; "" means none.
        const char* hud;
    } cases[] = {
        {"link", promotest::answer(Value{{"success", 1}, {"msg", "https://m.test/r/JJ1"}}),
         "https://m.test/r/JJ1", ""},
        {"refused", promotest::answer(Value{{"success", 0}, {"msg", "未登录"}}), "", ""},
        {"transport", FakeHttpClient::Answer::failure(platform::HttpError::Timeout), "",
         "系统忙，请稍后再试"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ShellScope scope;
        // The answers come 1 s late, so the "准备数据" spinner is seen first.
        scope.platform.http().respond(kRecommendUrlPath, c.answer.after(1s));
        auto screen =
            std::dynamic_pointer_cast<DiscoverTableViewController>(makeDiscoverTableViewController());
        promotest::Pushed pushed(scope, screen);
        auto& app = pushed.app;
        EXPECT_TRUE(app.shows("发现"));
        EXPECT_EQ(infoHudStatus(), "准备数据");
        app.advance(1s);
        // Once the answer is in, the spinner is gone. Only the transport failure leaves a toast,
        // and a refusal shows nothing.
        EXPECT_EQ(infoHudStatus(), c.hud) << "the spinner never stays";
        // urlStr takes the msg of a successful answer and stays empty otherwise.
        EXPECT_EQ(screen->urlStr(), c.link);
        EXPECT_TRUE(app.shows(appShortVersion()));
        // The version is shown bare, with no "V" before it.
        EXPECT_FALSE(app.shows("V" + appShortVersion()));
        EXPECT_EQ(scope.platform.http().requestsTo(kRecommendUrlPath).size(), 1u);
        // This page sends version "1.1", unlike the red-packet pages' "1.0".
        EXPECT_EQ(scope.platform.http().requestsTo(kRecommendUrlPath)[0].field("version"), "1.1");
    }
}

TEST(InformationPagesTest, FollowUsOffersWeChatsAlertOrTheWeiboPage) {
    shelltest::ShellScope scope;
    auto& weChat = platform::services::ServiceClients::current().weChat;
    weChat.registerApp("wx1");
    scope.platform.http().respond(kRecommendUrlPath, promotest::answer(Value{{"success", 1}, {"msg", "x"}}));
    auto screen = std::dynamic_pointer_cast<DiscoverTableViewController>(makeDiscoverTableViewController());
    promotest::Pushed pushed(scope, screen);
    auto& app = pushed.app;
    ASSERT_TRUE(app.tap("关注我们"));
    const auto panel = app.findFirst<SharePanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->titleLabel()->text(), "关注我们");
    std::vector<std::string> items;
    for (const auto& view : panel->itemViews()) items.push_back(view->image().name());
    // Two items, in this order: WeChat, then Weibo.
    EXPECT_EQ(items, (std::vector<std::string>{"weixin", "xinlangweibo"}));
    app.runUntilIdle();
    app.tap(*panel->cancelButton());
    // The time passed lets the cancelled panel go before it is looked for.
    app.advance(1s);
    EXPECT_FALSE(app.findFirst<SharePanel>());
    EXPECT_FALSE(app.alert()) << "a cancelled panel does nothing else";

    ASSERT_TRUE(app.tap("关注我们"));
    ASSERT_TRUE(tapPanelItem(app, "weixin"));
    app.advance(1s);
    EXPECT_FALSE(app.findFirst<SharePanel>());
    const auto alert = app.alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "");
    EXPECT_EQ(
        alert->message(),
        "您可以在微信-通讯录-添加朋友-查找公众好中搜索\"鲸鲸客\"，点击关注，可更快的获取我们的最新信息");
    // "去关注" opens WeChat once.
    ASSERT_TRUE(app.tapAlertButton("去关注"));
    EXPECT_EQ(weChat.appOpenCount(), 1);

    // Lets the alert go before the panel is opened again.
    app.advance(1s);
    ASSERT_TRUE(app.tap("关注我们"));
    ASSERT_TRUE(tapPanelItem(app, "xinlangweibo"));
    app.advance(1s);
    EXPECT_TRUE(app.visible<WeiboGZViewController>());
}

TEST(InformationPagesTest, EachRowOpensItsPage) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kRecommendUrlPath, promotest::answer(Value{{"success", 1}, {"msg", "x"}}));
    promotest::Pushed pushed(scope, makeDiscoverTableViewController());
    auto& app = pushed.app;
    const struct {
        const char* row;
        const char* title;
    } rows[] = {{"消息中心", "消息中心"},
                {"关于我们", "关于我们"},
                {"意见反馈", "意见反馈"},
                {"特别声明", "特别声明"},
                {"合同协议", "合同协议"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        ASSERT_TRUE(app.tap(r.row));
        app.advance(1s);
        // Three controllers: the opener, the discover page and the page the row opened.
        ASSERT_EQ(pushed.stack->viewControllers().size(), 3u);
        EXPECT_TRUE(app.shows(r.title));
        pushed.stack->popViewController(false);
        app.advance(1s);
    }
    ASSERT_TRUE(app.tap("当前版本"));
    app.advance(1s);
    // The stack stays at the opener and the discover page.
    EXPECT_EQ(pushed.stack->viewControllers().size(), 2u) << "the version row leads nowhere";
}

TEST(InformationPagesTest, FeedbackIsSentAsTypedFromOneTo500Units) {
    const struct {
        const char* name;
        std::string text;
        const char* toast;  // nullptr: sent
    } cases[] = {
        {"empty", "", "请填写意见"},
        {"500 units", repeated("好", 498) + "😀", nullptr},
        {"501 units", repeated("a", 499) + "😀", "不超过500个字符"},
        {"spaces only", "   ", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ShellScope scope;
        auto& http = scope.platform.http();
        http.respond(kFeedback, promotest::answer(Value{{"success", 1}, {"msg", "感谢您的反馈"}}));
        promotest::Pushed pushed(scope, std::make_shared<FeedBackController>());
        auto& app = pushed.app;
        auto& field = *app.findFirst<platform::TextView>();
        const auto done = std::dynamic_pointer_cast<platform::Button>(app.find("提交"));
        ASSERT_TRUE(done);
        // The button is disabled until something is typed.
        EXPECT_FALSE(done->isEnabled());
        EXPECT_TRUE(app.shows(FeedBackController::kPlaceholder));
        ASSERT_TRUE(app.tap(field));
        // Typed and deleted again, for the empty case: the button stays usable.
        ASSERT_TRUE(field.insertText(c.text.empty() ? "x" : c.text));
        EXPECT_TRUE(done->isEnabled());
        EXPECT_FALSE(app.shows(FeedBackController::kPlaceholder));
        if (c.text.empty()) {
            // Deleting the "x" brings the placeholder back, but the button stays enabled, so the
            // empty text reaches the check.
            ASSERT_TRUE(field.deleteBackward());
            EXPECT_TRUE(app.shows(FeedBackController::kPlaceholder));
        }
        ASSERT_TRUE(app.tap(*done));
        app.runUntilIdle();
        // A refused text sends nothing.
        if (c.toast) {
            EXPECT_EQ(infoHudStatus(), c.toast);
            EXPECT_TRUE(http.requestsTo(kFeedback).empty());
            continue;
        }
        const auto sent = http.requestsTo(kFeedback);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].field("content"), c.text) << "nothing trimmed";
        EXPECT_EQ(infoHudStatus(), "提交成功");
        // Only the opener remains, because a successful send pops the page.
        EXPECT_EQ(pushed.stack->viewControllers().size(), 1u) << "the page is left";
    }
}

TEST(InformationPagesTest, ARefusedFeedbackSaysWhyKeepsTheTextAndGoesOnceAtATime) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respond(kFeedback,
                 promotest::answer(Value{{"success", 0}, {"msg", "反馈内容包含敏感词"}}).after(1s));
    auto screen = std::make_shared<FeedBackController>();
    promotest::Pushed pushed(scope, screen);
    auto& app = pushed.app;
    auto& field = *app.findFirst<platform::TextView>();
    ASSERT_TRUE(app.tap(field));
    ASSERT_TRUE(field.insertText("测试拒绝"));
    // Two actions before the answer make only one request.
    screen->feedBackAction();
    screen->feedBackAction();
    app.advance(1s);
    EXPECT_EQ(http.requestsTo(kFeedback).size(), 1u);
    EXPECT_EQ(infoHudStatus(), "反馈内容包含敏感词");
    // The refused text stays in the field for another try.
    EXPECT_EQ(field.text(), "测试拒绝");
    EXPECT_EQ(app.visibleViewController(), screen);

    // The call.
    app.advance(5s);
    screen->telAction();
    ASSERT_TRUE(app.alert());
    EXPECT_EQ(app.alert()->title(), "提示");
    // The message begins with "拨打 ", followed by the number.
    EXPECT_TRUE(app.alert()->message().starts_with("拨打 "));
}

TEST(InformationPagesTest, AboutUsStylesTheBrandAndOffersTheCallAndTheWebSite) {
    shelltest::ShellScope scope;
    promotest::Pushed pushed(scope, std::make_shared<AboutViewController>());
    auto& app = pushed.app;
    EXPECT_TRUE(app.shows("关于我们"));
    std::shared_ptr<platform::Label> first, second;
    for (const auto& label : app.findAll<platform::Label>()) {
        // The brand line starts with five spaces before "鲸鲸客".
        if (label->text().starts_with("     鲸鲸客")) first = label;
        if (label->text() == "我们的使命：让理财变得更轻松、更快乐。") second = label;
    }
    ASSERT_TRUE(first && second);
    // Index 5 is the brand's first character, coloured (0, 144, 219). Index 8 comes after "鲸鲸客"
    // and is plain.
    const auto brand = first->attributedText().attributesAt(5);
    ASSERT_TRUE(brand.foregroundColor);
    EXPECT_EQ(*brand.foregroundColor, platform::Color::rgb255(0, 144, 219));
    EXPECT_FALSE(first->attributedText().attributesAt(8).foregroundColor);
    // In the mission line the colour reaches index 4 (命) and stops at index 5, the colon.
    EXPECT_TRUE(second->attributedText().attributesAt(4).foregroundColor);
    EXPECT_FALSE(second->attributedText().attributesAt(5).foregroundColor);

    auto& table = *app.findFirst<platform::TableView>();
    // The hotline row asks for confirmation in an alert, and cancelling it calls no one.
    ASSERT_TRUE(app.tapCell(table, {AboutViewController::kHotlineSection, 0}));
    ASSERT_TRUE(app.alert());
    ASSERT_TRUE(app.tapAlertButton("取消"));
    // The web-site row opens the site's URL straight away.
    ASSERT_TRUE(app.tapCell(table, {AboutViewController::kWebSiteSection, 0}));
    const auto& opened = platform::Application::shared().openedURLs();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://www.test/");
    // Section 2 opens no URL and shows no alert.
    ASSERT_TRUE(app.tapCell(table, {2, 0}));
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(app.alert());
}

TEST(InformationPagesTest, TheAgreementsFollowTapsAndSettledSwipes) {
    shelltest::ShellScope scope;
    auto screen = std::make_shared<AgreementViewController>();
    promotest::Pushed pushed(scope, screen);
    auto& app = pushed.app;
    EXPECT_TRUE(app.shows("合同协议"));
    // The first tab is selected at the start.
    EXPECT_EQ(screen->selectedTab(), 0u);
    auto& pager = *app.findFirst<platform::ScrollView>();
    const double width = pager.bounds().width();
    // The three agreements lie side by side, one page width each.
    EXPECT_DOUBLE_EQ(pager.contentSize().width, 3 * width);

    // "隐私政策" is tab 2, so the pager moves to two widths.
    ASSERT_TRUE(app.tap("隐私政策"));
    EXPECT_EQ(screen->selectedTab(), 2u);
    EXPECT_DOUBLE_EQ(pager.contentOffset().x, 2 * width);

    // A swipe that settles on the second page.
    pager.setContentOffset({width * 1.0, 0}, false);
    // The tab follows the pager only once it has settled: x / width = 1 selects tab 1.
    screen->scrollViewDidEndDecelerating(pager);
    EXPECT_EQ(screen->selectedTab(), 1u);
    std::shared_ptr<platform::Button> second;
    for (const auto& button : app.findAll<platform::Button>())
        if (button->currentTitle() == "借款协议") second = button;
    ASSERT_TRUE(second);
    // The settled tab's button is marked selected.
    EXPECT_TRUE(second->isSelected());
    EXPECT_TRUE(app.shows("借款协议"));
}

TEST(InformationPagesTest, TheMessageCentreAndTheSpecialStatementShowTheirTexts) {
    shelltest::ShellScope scope;
    promotest::Pushed messages(scope, std::make_shared<MessageViewController>());
    EXPECT_TRUE(messages.app.shows("消息中心"));
    // The message centre has three fixed sections.
    EXPECT_EQ(messages.app.findFirst<platform::TableView>()->numberOfSections(), 3);
    promotest::Pushed statement(scope, std::make_shared<SpecialStatementViewController>());
    EXPECT_TRUE(statement.app.shows("特别声明"));
    // Neither page asks the server for anything.
    EXPECT_EQ(scope.platform.http().requestCount(), 0u);
}
