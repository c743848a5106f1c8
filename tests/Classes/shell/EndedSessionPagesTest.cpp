// The server ends the session (code 6 with `logined` 0: a login on another phone) on a page the
// user opened from one of their own pages. The login takes the place of 我的's first page at
// once: going back, a pull, a tab switch and a long absence all show the login, and nothing of
// the ended session's pages is left in the window for whoever picks up the phone. A page beneath
// the one in front that hears the end gives way in the same way. Through the app delegate, on a
// fake server.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/account/RedeemViewController.h"
#include "Classes/fund/FundRoutes.h"
#include "Classes/fund/RansomRecordController.h"
#include "Classes/funding/TiXianDetailController.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "LockedAppTestSupport.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TableView.h"
#include "SessionEndTestSupport.h"
#include "tests/Classes/fund/FundAccountTestSupport.h"
#include "tests/Classes/lock/GestureTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;
using platform::testing::ScreenDriver;

// A namespace of its own: the test files are compiled together.
namespace endedsessionpages {

constexpr const char* kMobile = "13800000001";
constexpr const char* kPattern = "2589";

FakeHttpClient::Answer envelope(const Value& body) {
    return shelltest::envelope(body);
}
FakeHttpClient::Answer good(const Value& msg) {
    return envelope(Value{{"success", 1}, {"msg", msg}});
}
const Value kEnded{{"success", 6}, {"msg", {{"logined", 0}, {"info", "登录已失效，请重新登录"}}}};
const Value kNotLoggedIn{{"success", 6}, {"msg", {{"logined", 1}}}};
const Value kEmptyLog{{"page", {{"totalPage", 0}}}, {"data", Value::array()}};

// The running app on its fake server, and what the user does there.
struct World {
    shelltest::AppScope& scope;
    ScreenDriver& app;

    FakeHttpClient& http() { return scope.platform.http(); }

    // Pushes `page` on the stack the user looks at, as the page's opener on 我的 does.
    void push(std::shared_ptr<platform::ViewController> page) {
        app.visibleViewController()->navigationController()->pushViewController(std::move(page), true);
        app.advance(1s);
    }

    // 基金账户 with its totals and one holding, as 我的's 基金 button opens it.
    void openFundAccount() {
        http().respond(
            fundaccounttest::kHold,
            envelope(fundaccounttest::groupsPage(
                {{"2026-12-01", {fundaccounttest::order("5", {{"productName", "鲸鲸七日盈第005期"}})}}})));
        push(makeFoundationAccountController("30,000.00", "22.39"));
        ASSERT_TRUE(app.shows("30,000.00"));
        ASSERT_TRUE(app.shows("鲸鲸七日盈第005期"));
    }

    // Taps the first row of the page's list: the page it opens loads.
    void tapFirstRow() {
        const auto table = app.findFirst<platform::TableView>();
        ASSERT_TRUE(table);
        ASSERT_TRUE(app.tapCell(*table, {0, 0}));
        app.advance(1s);
    }

    // Pulls the page's list down from its top.
    void pull() {
        app.drag({187, 300}, {187, 600});
        app.advance(100ms);
    }
};

// The login in front, at 我的's root, with none of `figures` left anywhere in the window.
void expectOnlyTheLogin(ScreenDriver& app, const std::vector<std::string>& figures, const char* after) {
    SCOPED_TRACE(after);
    EXPECT_TRUE(app.visible<LoginProViewController>()) << "the login is not in front";
    EXPECT_EQ(app.navigationStack().size(), 1u) << "a page of the ended session lies behind the login";
    for (const auto& figure : figures)
        EXPECT_FALSE(sessionendtest::holdsText(app.window(), figure)) << figure << " is left";
}

// The user of the lock, the app started and unlocked on 我的.
class EndedSessionApp : protected shelltest::LockedAppFixture {
protected:
    EndedSessionApp() {
        auto& defaults = scope.platform.defaults();
        defaults.setObject(Value("login-1"), SessionKey::loginToken);
        defaults.setObject(Value(kMobile), SessionKey::kUserMobile);
        EXPECT_TRUE(GestureStore::setCurrentPattern(kPattern));
        defaults.setInteger(1, SessionKey::setGesture);
    }

    World startOnMine() {
        scope.launch();
        driver_ = std::make_unique<ScreenDriver>(scope.platform, scope.delegate->window());
        gesturetest::drawOnShownGrid(*driver_, kPattern);
        EXPECT_TRUE(driver_->tap("我的"));
        driver_->advance(1s);
        return World{scope, *driver_};
    }

private:
    std::unique_ptr<ScreenDriver> driver_;
};

// --- The pages ------------------------------------------------------------------------------

struct Row {
    const char* name;
    // Opens a page of the user's from 我的 and, from it, a page whose own load hears the end.
    std::function<void(World&)> open;
    // What the first page showed of the ended session.
    std::vector<std::string> figures;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

const Row kRows[] = {
    {"FundAccountsHolding",
     [](World& w) {
         w.openFundAccount();
         w.http().respond(RansomRecordController::kPath, envelope(kEnded));
         w.tapFirstRow();
     },
     {"30,000.00", "22.39", "鲸鲸七日盈第005期"}},
    {"RepaymentsDetail",
     [](World& w) {
         w.http().respond("inverstment/listReceive.htm",
                          envelope(Value{{"success", 1},
                                         {"msg", "ok"},
                                         {"data", Value::array({Value{{"claimSn", "JJ7701"},
                                                                      {"detailId", 5001},
                                                                      {"nextReceiptDate", "2026-12-28"},
                                                                      {"nextReceiptAmountF", "777.01"},
                                                                      {"nextReceiptAmount", 777.01},
                                                                      {"title", "聚财鲸"}}})}}));
         w.http().respond("inverstment/receiveInfo.htm", envelope(kEnded));
         w.push(platform::Storyboard::named("Main")->instantiateViewControllerWithIdentifier(
             "RedeemViewController"));
         ASSERT_TRUE(w.app.shows("777.01"));
         w.tapFirstRow();
     },
     {"777.01"}},
    {"WithdrawalsRecords",
     [](World& w) {
         w.http().respond("user/withdrawStatus.htm", good(Value{{"status", 1},
                                                                {"applyTime", "2026-12-12 10:07:31"},
                                                                {"thirdpartTime", "2026-12-12 10:07:32"},
                                                                {"bankTime", ""}}));
         w.http().respond("asset/tradeLogs.htm", envelope(kEnded));
         auto page = platform::Storyboard::named("Main")->instantiate<TiXianDetailController>(
             TiXianDetailController::kIdentifier);
         page->recordId = "31";
         w.push(page);
         ASSERT_TRUE(w.app.shows("2026-12-12 10:07:31"));
         ASSERT_TRUE(w.app.tap("查看交易记录"));
         w.app.advance(1s);
     },
     {"2026-12-12 10:07:31"}},
};

class EndedSessionPagesTest : public ::testing::TestWithParam<Row>, protected EndedSessionApp {};

TEST_P(EndedSessionPagesTest, NothingOfTheEndedSessionShowsAgain) {
    World w = startOnMine();
    ScreenDriver* const app = &w.app;
    GetParam().open(w);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(Session::isLoggedIn()) << "the end was heard";
    const auto& figures = GetParam().figures;
    expectOnlyTheLogin(*app, figures, "the end");

    // Back: the login is the tab's root, with nothing behind it to go back to.
    const auto navigation = app->visibleViewController()->navigationController();
    ASSERT_TRUE(navigation);
    navigation->popViewController(false);
    app->advance(1s);
    expectOnlyTheLogin(*app, figures, "back");

    app->drag({187, 200}, {187, 500});
    app->advance(2s);
    expectOnlyTheLogin(*app, figures, "a pull");

    ASSERT_TRUE(app->tap("首页"));
    app->advance(1s);
    ASSERT_TRUE(app->tap("我的"));
    app->advance(1s);
    expectOnlyTheLogin(*app, figures, "a tab switch");

    awayFor(*app, 11s);
    EXPECT_FALSE(app->visible<GestureViewController>()) << "the ended session's lock";
    expectOnlyTheLogin(*app, figures, "a long absence");
}

INSTANTIATE_TEST_SUITE_P(Pages, EndedSessionPagesTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

// --- The other ways the end comes -------------------------------------------------------------

class EndedSessionWaysTest : public ::testing::Test, protected EndedSessionApp {};

// The control: with the session alive, the pages stay, and a long absence locks them.
TEST_F(EndedSessionWaysTest, ALiveSessionKeepsItsPagesUnderTheUnlock) {
    World w = startOnMine();
    w.openFundAccount();
    w.http().respond(RansomRecordController::kPath, good(kEmptyLog));
    w.tapFirstRow();
    ASSERT_TRUE(w.app.visible<RansomRecordController>());
    awayFor(w.app, 11s);
    EXPECT_TRUE(w.app.visible<GestureViewController>()) << "locked on return";
    EXPECT_TRUE(w.app.shows("138 **** 0001"));
}

// 基金账户's holdings answer late: the user opened a holding meanwhile. The holdings' answer says
// the session ended; the holding in front gives way with the page beneath it.
TEST_F(EndedSessionWaysTest, AnEndHeardBeneathThePageInFrontTakesItAwayToo) {
    World w = startOnMine();
    w.openFundAccount();
    w.http().respond(RansomRecordController::kPath, good(kEmptyLog));
    w.http().respond(fundaccounttest::kHold, envelope(kEnded).after(3s));
    // A pull on the holdings, then the holding opened before the answer comes.
    const size_t asked = w.http().requestsTo(fundaccounttest::kHold).size();
    w.pull();
    ASSERT_EQ(w.http().requestsTo(fundaccounttest::kHold).size(), asked + 1);
    w.tapFirstRow();
    ASSERT_TRUE(w.app.visible<RansomRecordController>());
    w.app.advance(3s);
    ASSERT_FALSE(Session::isLoggedIn());
    expectOnlyTheLogin(w.app, {"30,000.00", "鲸鲸七日盈第005期"}, "the holdings' answer");
}

// A session cleared while 基金账户 showed, and a pull there: the server answers that no one is
// logged in (code 6, `logined` 1), which leads to the login as the end does.
TEST_F(EndedSessionWaysTest, NoOneLoggedInAnsweredToAPageThatNeedsALoginLeadsToTheLogin) {
    World w = startOnMine();
    w.openFundAccount();
    Session::clearData();
    w.http().respond(fundaccounttest::kHold, envelope(kNotLoggedIn));
    const size_t asked = w.http().requestsTo(fundaccounttest::kHold).size();
    w.pull();
    w.app.advance(2s);
    ASSERT_EQ(w.http().requestsTo(fundaccounttest::kHold).size(), asked + 1);
    expectOnlyTheLogin(w.app, {"30,000.00", "鲸鲸七日盈第005期"}, "the pull's answer");
}

}  // namespace endedsessionpages
