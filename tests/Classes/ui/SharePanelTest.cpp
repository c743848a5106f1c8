/*
 * Checks the sliding share panel: where its icons sit in the row for four or two items, how the
 * icon gap follows the screen, which delegate callback each tap reaches, that each tested tap
 * closes the panel, the list form with stacked buttons, and which view showInView attaches to. The
 * fixture owns a test scope, a window and a recording screen. show builds a panel, shows it and
 * runs until idle; tapCentre lets the slide-up finish before tapping; gone advances 250 ms, the
 * closing animation's length, then checks that the panel has left its superview. The panel holds
 * its delegate weakly, so the fixture keeps the screen alive.
 */
#include "Classes/ui/SharePanel.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Platform/Services/ServiceClients.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/ViewController.h"
#include "Platform/UIKit/Window.h"

using namespace std::chrono_literals;
using platform::testing::PlatformTestScope;

namespace {

// A screen under the panel that records what it is told and, like the share callers, sends
// the page to WeChat for the first two icons and answers WeChat's result.
class ShareScreen : public SharePanelDelegate, public platform::services::WeChatDelegate {
public:
    // Each callback's name with its index, in the order the panel made the calls.
    std::vector<std::string> told;
    // The animation log's size at the moment of the share callback, so a test can tell whether the
    // closing animation had already started.
    size_t animationsWhenTold = 0;
    std::vector<int> weChatResults;

    void didClickOnShareButtonIndex(int64_t index) override {
        told.push_back("share " + std::to_string(index));
        animationsWhenTold = platform::AnimationLog::shared().records().size();
        // Icons 0 and 1 send the page to WeChat, 0 to a chat session and 1 to the timeline; other
        // indices are only recorded.
        if (index < 2) {
            platform::services::WebPageMessage page;
            page.title = "鲸鲸理财";
            page.description = "邀请好友";
            page.link = "https://example.invalid/invite";
            platform::services::WeChatClient::shared().sendWebPage(
                page, index == 0 ? platform::services::WeChatScene::Session
                                 : platform::services::WeChatScene::Timeline);
        }
    }
    void didClickOnGZButtonIndex(int64_t index) override {
        told.push_back("follow " + std::to_string(index));
    }
    void didClickOnButtonIndex(int64_t index) override { told.push_back("button " + std::to_string(index)); }
    void didClickOnDestructiveButton() override { told.push_back("destructive"); }
    void didClickOnCancelButton() override { told.push_back("cancel"); }
    // Reached only when this screen is registered as the WeChat delegate; it keeps the answer's
    // error code.
    void onResp(const platform::services::WeChatResponse& response) override {
        weChatResults.push_back(response.errorCode);
    }
};

// Only the follow callback, as a screen that ignores sharing.
class FollowOnly : public SharePanelDelegate {
public:
    // Counts follow callbacks; a tap on a four-icon panel reports through the share callback,
    // which this class does not override, so the count must stay at zero.
    int follows = 0;
    void didClickOnGZButtonIndex(int64_t) override { ++follows; }
};

// The application delegate with its main window.
class WindowOnlyAppDelegate : public platform::ApplicationDelegate {
public:
    // The window the application reports through its delegate; showInView looks it up there
    // instead of using the view it is given.
    std::shared_ptr<platform::Window> mainWindow;
    std::shared_ptr<platform::Window> window() const override { return mainWindow; }
};

struct SharePanelFixture {
    PlatformTestScope scope;
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>();
    std::shared_ptr<ShareScreen> screen = std::make_shared<ShareScreen>();

    // Each call adds a new panel to the same window, with the cancel title fixed.
    std::shared_ptr<SharePanel> show(std::vector<std::string> items, std::string title = "分享到") {
        auto panel = SharePanel::initWithTitle(title, screen, "取消", items);
        panel->showInView(*window);
        scope.runUntilIdle();
        return panel;
    }
    // Once the panel has slid up: a moving view takes no touch.
    void tapCentre(const platform::View& view) {
        // The panel slides up when shown and a moving view takes no touch, so moves must end
        // before the tap lands.
        scope.letMovesEnd(*window);
        // Converting the bounds to window coordinates (nullptr target) gives the point the
        // window's tap expects.
        window->tap(view.convertRectToView(view.bounds(), nullptr).center());
        scope.runUntilIdle();
    }
    // 250 ms matches the 0.25 s closing animation; the check passes only if the panel has left its
    // superview within that time.
    bool gone(const SharePanel& panel) {
        scope.advance(250ms);
        return panel.superview() == nullptr;
    }
};

}  // namespace

TEST(SharePanelTest, FourItemsAndTwoItemsTakeTheirPlacesInTheRow) {
    SharePanelFixture f;  // 375 x 667 at scale 2: a 750 x 1334-pixel phone, gap 27
    auto four = f.show({"weixin", "weixinpengyouquan", "QQ", "qqkongjian"});
    ASSERT_EQ(four->itemViews().size(), 4u);
    // Each place is the previous one plus the 60-point icon and the 27-point gap: 27, 27 + 87 =
    // 114, 201, 288.
    const double xs[] = {27, 114, 201, 288};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(four->itemViews()[i]->frame(), (platform::Rect{xs[i], 65, 60, 78}));
        EXPECT_EQ(four->itemViews()[i]->tag(), int64_t(i));
    }
    EXPECT_EQ(four->itemViews()[2]->image().name(), "QQ");
    // The background is 250 points tall and pinned to the bottom of the 667-point screen, at y
    // 417.
    EXPECT_EQ(four->backGroundView()->frame(), (platform::Rect{0, 667 - 250, 375, 250}));
    EXPECT_EQ(four->titleLabel()->text(), "分享到");
    EXPECT_EQ(four->cancelButton()->title(), "取消");
    EXPECT_EQ(four->cancelButton()->frame(), (platform::Rect{10, 168, 355, 45}));
    // The panel itself covers the whole window in 40% black behind the background view.
    EXPECT_EQ(four->frame(), (platform::Rect{0, 0, 375, 667}));
    EXPECT_EQ(four->backgroundColor(), platform::Color::rgba(0, 0, 0, 0.4));
    EXPECT_EQ(f.scope.animations().involving(*four->backGroundView()).front().duration, 0.25);

    auto two = f.show({"weixin", "xinlangweibo"}, "关注我们");
    ASSERT_EQ(two->itemViews().size(), 2u);
    EXPECT_EQ(two->itemViews()[0]->frame().x(), 114) << "the second and third places";
    EXPECT_EQ(two->itemViews()[1]->frame().x(), 201);
    // Tags still count from 0 although the icons take the middle places, so a tag is the item's
    // index and not its place.
    EXPECT_EQ(two->itemViews()[0]->tag(), 0);

    // Three items fit neither row layout: no icons are made, but the cancel button is.
    auto three = f.show({"weixin", "QQ", "xinlangweibo"});
    EXPECT_TRUE(three->itemViews().empty());
    EXPECT_TRUE(three->cancelButton());
    // An empty list gives no cancel button, yet the panel still counts as having a title.
    auto none = f.show({});
    EXPECT_FALSE(none->cancelButton());
    EXPECT_TRUE(none->isHadTitle());
}

// Uses a bare scope because itemGap is static and reads only the scope's screen size and scale.
TEST(SharePanelTest, IconGapFollowsTheScreen) {
    PlatformTestScope scope;
    // Only the point size matters: 414 wide gives 35, 375 gives 27 at either scale, and both
    // 320-wide heights give 16.
    const std::tuple<platform::Size, double, double> cases[] = {{{414, 736}, 3, 35},
                                                                {{375, 667}, 2, 27},
                                                                {{375, 667}, 3, 27},
                                                                {{320, 568}, 2, 16},
                                                                {{320, 480}, 2, 16}};
    for (const auto& [points, scale, gap] : cases) {
        scope.screen().setSize(points);
        scope.screen().setScale(scale);
        EXPECT_EQ(SharePanel::itemGap(), gap) << points.width << " @" << scale;
    }
}

TEST(SharePanelTest, FourIconTapClosesFirstThenReportsTheShareIndexAndTheResultComesBack) {
    SharePanelFixture f;
    // Registering the screen as WeChat's delegate routes the answer sent by answerLastRequest back
    // to onResp.
    platform::services::WeChatClient::shared().registerApp("wx0123", f.screen);
    auto panel = f.show({"weixin", "weixinpengyouquan", "QQ", "qqkongjian"});
    // The animation count before the tap; the share callback records the count it sees, so the
    // test can check whether closing came before reporting.
    const size_t before = f.scope.animations().records().size();
    f.tapCentre(*panel->itemViews()[1]);
    EXPECT_EQ(f.screen->told, (std::vector<std::string>{"share 1"}));
    EXPECT_EQ(f.screen->animationsWhenTold, before + 1) << "the closing animation started before the call";
    EXPECT_EQ(panel->alpha(), 0);
    EXPECT_TRUE(f.gone(*panel));

    // Icon 1 sent exactly one message, to the timeline.
    ASSERT_EQ(platform::services::WeChatClient::shared().sentMessages().size(), 1u);
    EXPECT_EQ(platform::services::WeChatClient::shared().sentMessages()[0].scene,
              platform::services::WeChatScene::Timeline);
    platform::services::WeChatClient::shared().answerLastRequest(
        platform::services::WeChatResponse::UserCancelled);
    // runUntilIdle lets the answer reach onResp before the recorded codes are read.
    f.scope.runUntilIdle();
    EXPECT_EQ(f.screen->weChatResults, (std::vector<int>{platform::services::WeChatResponse::UserCancelled}));

    // A fresh four-icon panel on the same window; icon 0 goes to the session scene.
    auto again = f.show({"weixin", "weixinpengyouquan", "QQ", "qqkongjian"});
    f.tapCentre(*again->itemViews()[0]);
    EXPECT_EQ(f.screen->told.back(), "share 0");
    EXPECT_EQ(platform::services::WeChatClient::shared().sentMessages().back().scene,
              platform::services::WeChatScene::Session);
}

// Two-icon panels report through the follow callback, with the item's index.
TEST(SharePanelTest, TwoIconTapReportsTheFollowIndex) {
    SharePanelFixture f;
    auto panel = f.show({"weixin", "xinlangweibo"}, "关注我们");
    f.tapCentre(*panel->itemViews()[0]);
    EXPECT_EQ(f.screen->told, (std::vector<std::string>{"follow 0"}));
    EXPECT_TRUE(f.gone(*panel));
}

// Cancel, the dimmed cover, the panel beside the title and a three-item panel's empty background
// all close the panel and tell the delegate nothing.
TEST(SharePanelTest, OtherTapsOnlyClose) {
    SharePanelFixture f;
    auto byCancel = f.show({"weixin", "weixinpengyouquan", "QQ", "qqkongjian"});
    f.tapCentre(*byCancel->cancelButton());
    EXPECT_TRUE(f.gone(*byCancel));

    auto byCover = f.show({"weixin", "weixinpengyouquan"});
    f.window->tap({100, 100});  // the dimmed part above the panel
    EXPECT_TRUE(f.gone(*byCover));

    auto byPanel = f.show({"weixin", "weixinpengyouquan"});
    f.window->tap({20, 667 - 250 + 20});  // the panel beside the title
    EXPECT_TRUE(f.gone(*byPanel));

    auto threeItems = f.show({"weixin", "QQ", "xinlangweibo"});
    // With three items there are no icons, so this point on the background hits only the panel.
    f.window->tap({100, 667 - 250 + 100});
    EXPECT_TRUE(f.gone(*threeItems));
    EXPECT_TRUE(f.screen->told.empty());
}

TEST(SharePanelTest, ADelegateThatLacksTheCallbackOrIsGoneOnlyCloses) {
    SharePanelFixture f;
    auto followOnly = std::make_shared<FollowOnly>();
    auto panel = SharePanel::initWithTitle("分享到", followOnly, "取消",
                                           {"weixin", "weixinpengyouquan", "QQ", "qqkongjian"});
    panel->showInView(*f.window);
    f.tapCentre(*panel->itemViews()[0]);
    // The four-icon tap needs the share callback, which this delegate lacks, so nothing is
    // counted, yet the panel still closes.
    EXPECT_EQ(followOnly->follows, 0);
    EXPECT_TRUE(f.gone(*panel));

    auto orphan = f.show({"weixin", "weixinpengyouquan"});
    f.screen.reset();  // the panel does not keep its delegate alive
    // Resetting dropped the screen's last owner in this test, so delegate() is null, and a tap on
    // icon 1 must still close the panel without any call.
    EXPECT_EQ(orphan->delegate(), nullptr);
    f.tapCentre(*orphan->itemViews()[1]);
    EXPECT_TRUE(f.gone(*orphan));
}

TEST(SharePanelTest, ListFormReportsEveryButtonByPosition) {
    SharePanelFixture f;
    // In the list form, a destructive title and two other titles give four buttons, ordered
    // destructive, others, cancel; postionIndexNumber counts them.
    auto panel = SharePanel::initWithTitle("操作", f.screen, "取消", "删除", {"编辑", "转发"});
    panel->showInView(*f.window);
    f.scope.runUntilIdle();
    ASSERT_EQ(panel->listButtons().size(), 4u);
    EXPECT_EQ(panel->postionIndexNumber(), 4);
    // Title 65; destructive at 65 (+50); others at 115 (+50) and 165 (+60); cancel at 225 (+60).
    const double ys[] = {65, 115, 165, 225};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(panel->listButtons()[i]->frame(), (platform::Rect{30, ys[i], 260, 40}));
    // The height is the cancel button's y plus its 60-point step: 225 + 60 = 285.
    EXPECT_EQ(panel->SharePanelHeight(), 285);
    EXPECT_EQ(panel->backGroundView()->frame(), (platform::Rect{0, 667 - 285, 375, 285}));

    f.tapCentre(*panel->listButtons()[0]);
    // The destructive button is index 0 and reports both its own callback and the generic index,
    // destructive first.
    EXPECT_EQ(f.screen->told, (std::vector<std::string>{"destructive", "button 0"}));
    EXPECT_TRUE(f.gone(*panel));

    f.screen->told.clear();
    // With no title and no destructive button there is one other button plus cancel.
    auto second = SharePanel::initWithTitle(std::nullopt, f.screen, "取消", std::nullopt, {"编辑"});
    second->showInView(*f.window);
    f.scope.runUntilIdle();
    // Without title: the other button keeps y 20 and adds 80, the cancel follows at 80 (+60).
    EXPECT_EQ(second->listButtons()[0]->frame().y(), 20);
    EXPECT_EQ(second->listButtons()[1]->frame().y(), 80);
    // The cancel's y plus its step: 80 + 60 = 140.
    EXPECT_EQ(second->SharePanelHeight(), 140);
    f.tapCentre(*second->listButtons()[1]);
    // Cancel at index 1 reports its own callback, then the generic index, in the same order as the
    // destructive button.
    EXPECT_EQ(f.screen->told, (std::vector<std::string>{"cancel", "button 1"}));
}

TEST(SharePanelTest, ShowInViewCoversTheMainWindowsRootScreen) {
    SharePanelFixture f;
    auto appDelegate = std::make_shared<WindowOnlyAppDelegate>();
    appDelegate->mainWindow = std::make_shared<platform::Window>();
    auto root = std::make_shared<platform::ViewController>();
    appDelegate->mainWindow->setRootViewController(root);
    // The panel finds the main window through the application delegate set here.
    platform::Application::shared().setDelegate(appDelegate);

    auto callerView = std::make_shared<platform::View>(platform::Rect{0, 100, 375, 200});
    root->view()->addSubview(callerView);
    auto panel = SharePanel::initWithTitle("分享到", f.screen, "取消", {"weixin", "weixinpengyouquan"});
    panel->showInView(*callerView);
    // Attached to the root controller's view, not to the caller view it was given.
    EXPECT_EQ(panel->superview(), root->view()) << "whatever view is passed";
    // It covers the full screen, not the 200-point caller view's frame.
    EXPECT_EQ(panel->frame(), (platform::Rect{0, 0, 375, 667}));

    // After a login the tab shell is presented over the root and hides it: the sheet goes on
    // top, where its icons can be tapped.
    panel->tappedCancel();
    // tappedCancel closes the panel as the cancel button does, with the same 250 ms removal.
    EXPECT_TRUE(f.gone(*panel));
    auto shell = std::make_shared<platform::ViewController>();
    // Presented without animation; runUntilIdle lets the presentation settle.
    root->presentViewController(shell, false);
    f.scope.runUntilIdle();
    auto over = SharePanel::initWithTitle("分享到", f.screen, "取消", {"weixin", "weixinpengyouquan"});
    over->showInView(*callerView);
    f.scope.runUntilIdle();
    // With the shell presented, the panel goes onto the presented controller's view instead of the
    // root's.
    EXPECT_EQ(over->superview(), shell->view());
    const auto& icon = *over->itemViews()[1];
    // The tap goes to the main window, where the panel now lives, not to the fixture's window.
    f.scope.letMovesEnd(*appDelegate->mainWindow);
    appDelegate->mainWindow->tap(icon.convertRectToView(icon.bounds(), nullptr).center());
    f.scope.runUntilIdle();
    // Icon 1 of a two-icon panel reports a follow with index 1.
    EXPECT_EQ(f.screen->told, (std::vector<std::string>{"follow 1"}));
}
