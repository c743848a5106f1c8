// 分享红包 and the user's login, through the app delegate on a fake server: the page is open to a
// logged-out user, whose record the server refuses, and it shows its empty view and its rules
// without leading anywhere else; once it holds the user's own record, the session's end, or a
// share tap with no login stored, leads to the login.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/promo/HongBaoActivityViewController.h"
#include "Classes/promo/HongBaoDetailWebViewController.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/TabBarController.h"
#include "Platform/UIKit/ViewSearch.h"
#include "tests/Classes/shell/LockedAppTestSupport.h"
#include "tests/Classes/shell/SessionEndTestSupport.h"

// A namespace of its own: the test files are compiled together.
namespace hongbaologin {

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;
using platform::testing::ScreenDriver;

constexpr const char* kRecord = HongBaoActivityViewController::kRecordPath;
constexpr const char* kShare = HongBaoActivityViewController::kSharePath;
constexpr const char* kEmptyViewText = "~~~~(>_<)~~~~哎呀，您还没有可分享的红包哦！";

const Value kShareTexts{{"title", "鲸鲸送你现金红包，快来领取！"},
                        {"desc", "好友送你一个现金红包，注册即可领取，投资可用。"},
                        {"targetUrl", "https://m.test/prom/redpacketShare.htm"}};

FakeHttpClient::Answer good(const Value& msg) {
    return shelltest::envelope(Value{{"success", 1}, {"msg", msg}});
}

// The app started on 首页, logged in or not, then 分享红包 tapped there.
class HongBaoActivityLoginTest : protected shelltest::LockedAppFixture, public ::testing::Test {
protected:
    HongBaoActivityLoginTest() {
        // Used earlier today: the app starts on its tabs, logged in or not, past the launch pages.
        scope.platform.defaults().setObject(Value(shelltest::AppScope::today()), SessionKey::endTime);
        http().respond("prom/redPacket.htm",
                       FakeHttpClient::Answer::ok("<html><body>活动规则</body></html>"));
    }

    FakeHttpClient& http() { return scope.platform.http(); }

    void storeLogin() {
        scope.platform.defaults().setObject(Value("login-1"), SessionKey::loginToken);
        scope.platform.defaults().setObject(Value("13800000001"), SessionKey::kUserMobile);
    }

    ScreenDriver& openSharePage() {
        scope.launch();
        app_ = std::make_unique<ScreenDriver>(scope.platform, scope.delegate->window());
        app_->advance(2s);
        toastsBefore_ = platform::ProgressHUD::history().size();
        EXPECT_TRUE(app_->tap("分享红包"));
        app_->advance(1s);
        return *app_;
    }

    // The error and information toasts shown since 分享红包 was tapped.
    std::vector<std::string> toastsSinceTheTap() const {
        std::vector<std::string> toasts;
        const auto& shown = platform::ProgressHUD::history();
        for (size_t i = toastsBefore_; i < shown.size(); ++i) {
            if (shown[i].kind == platform::ProgressHUD::Kind::Error ||
                shown[i].kind == platform::ProgressHUD::Kind::Info)
                toasts.push_back(shown[i].status);
        }
        return toasts;
    }

private:
    std::unique_ptr<ScreenDriver> app_;
    size_t toastsBefore_ = 0;
};

// A logged-out user's record as the server refuses it: no one logged in, or a plain refusal.
struct Refusal {
    const char* name;
    Value record;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class HongBaoActivityLoggedOutTest : public HongBaoActivityLoginTest,
                                     public ::testing::WithParamInterface<Refusal> {};

TEST_P(HongBaoActivityLoggedOutTest, TheEmptyViewAndItsRulesShowAndNothingLeadsToTheLogin) {
    http().respond(kRecord, shelltest::envelope(GetParam().record));
    ScreenDriver& app = openSharePage();

    const auto page = app.visible<HongBaoActivityViewController>();
    ASSERT_TRUE(page) << ::testing::PrintToString(app.visibleTexts());
    EXPECT_TRUE(app.shows("发红包"));
    EXPECT_TRUE(sessionendtest::holdsText(*page->view(), kEmptyViewText)) << "the empty view";
    EXPECT_TRUE(app.shows("查看活动详情"));
    EXPECT_EQ(app.navigationStack().size(), 2u) << "首页 and the page: nothing cut";
    EXPECT_TRUE(toastsSinceTheTap().empty()) << ::testing::PrintToString(toastsSinceTheTap());
    EXPECT_TRUE(http().requestsTo(kShare).empty()) << "no share texts without a record";

    // Its rules are open to anyone, and back leads to the page as it was.
    ASSERT_TRUE(app.tap("查看活动详情"));
    app.advance(1s);
    EXPECT_TRUE(app.visible<HongBaoDetailWebViewController>());
    app.visibleViewController()->navigationController()->popViewController(false);
    app.advance(1s);
    EXPECT_EQ(app.visible<HongBaoActivityViewController>(), page);
    EXPECT_TRUE(app.shows("查看活动详情"));
    EXPECT_TRUE(toastsSinceTheTap().empty()) << ::testing::PrintToString(toastsSinceTheTap());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, HongBaoActivityLoggedOutTest,
    ::testing::Values(Refusal{"NoOneLoggedIn", Value{{"success", 6}, {"msg", {{"logined", 1}}}}},
                      Refusal{"Refused", Value{{"success", 0}, {"msg", "无记录"}}}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(HongBaoActivityLoginTest, WithTheUsersRecordTheSessionsEndLeadsToTheLogin) {
    storeLogin();
    http().respond(kRecord, good(Value{{"remainAmount", 12.5}, {"code", "RP123"}}));
    http().respond(kShare, sessionendtest::sessionGoneAnswer());
    ScreenDriver& app = openSharePage();

    EXPECT_FALSE(Session::isLoggedIn()) << "the share texts heard the end";
    EXPECT_TRUE(sessionendtest::onTheLogin(app));
    EXPECT_FALSE(sessionendtest::holdsText(app.window(), "12.50"));
    // The login stands in the pushed page's place, and hides the tab bar as a pushed page does.
    EXPECT_GT(app.navigationStack().size(), 1u);
    const auto shell = app.visibleViewController()->tabBarController();
    ASSERT_TRUE(shell);
    EXPECT_FALSE(shell->isTabBarShown());
    const auto showing = platform::showingViews(app.window());
    EXPECT_EQ(std::find(showing.begin(), showing.end(), shell->tabBarPtr()), showing.end())
        << "the tab bar shows";
}

TEST_F(HongBaoActivityLoginTest, AShareTapWithNoLoginStoredLeadsToTheLogin) {
    storeLogin();
    http().respond(kRecord, good(Value{{"remainAmount", 12.5}, {"code", "RP123"}}));
    http().respond(kShare, good(kShareTexts));
    ScreenDriver& app = openSharePage();
    ASSERT_TRUE(app.shows("立即发红包"));

    // The session is gone before any stack heard of it (its notice comes at the loop's next turn).
    Session::clearData();
    ASSERT_TRUE(app.tap("立即发红包"));
    app.runUntilIdle();
    EXPECT_TRUE(sessionendtest::onTheLogin(app));
    EXPECT_FALSE(app.shows("分享到")) << "no share panel for a user no longer logged in";
}

}  // namespace hongbaologin
