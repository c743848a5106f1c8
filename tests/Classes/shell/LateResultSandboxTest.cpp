// End to end on the smallest phone, through the real HTTP client against the local Sandbox and
// the app started as the system starts it: the server takes a withdrawal at once and holds its
// answer, and ends the session meanwhile (a login on another phone), which another request hears.
// While the answer is held the form stays above the login; once the test lets the answer go, the
// result it brings takes the form's place saying the withdrawal was taken, its 查看交易记录 leads
// to the login, and the Sandbox holds one withdrawal. The form's spinner turns while the answer is
// on its way and the user stays; a user who leaves by the bar's back leaves no spinner behind.
// 我的's refresh, left on its way under the form and failing meanwhile, says nothing over it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/account/MyTableController.h"
#include "Classes/account/PersonalViewController.h"
#include "Classes/funding/ChargeReturnViewController.h"
#include "Classes/funding/ChargeViewController.h"
#include "Classes/funding/TradePwdView.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/Reply.h"
#include "Classes/session/Session.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/TableView.h"
#include "SessionEndTestSupport.h"
#include "support/AppStart.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"

using platform::testing::ScreenDriver;
using testsupport::LiveSandbox;

// A namespace of its own: the test files are compiled together.
namespace lateresultsandbox {

constexpr const char* kMobile = "13800000001";
constexpr const char* kWithdrawPath = "pay/withdrawToLianLian.htm";

class LateResultSandboxTest : public ::testing::Test {
protected:
    LateResultSandboxTest() { registerStoryboardScenes(); }

    // The app on the smallest phone, started as the system starts it, with the demo user logged in.
    std::unique_ptr<ScreenDriver> startApp() {
        scope.screen().setSize({320, 568});
        EXPECT_NO_FATAL_FAILURE(testsupport::storeDemoLogin(live, kMobile));
        delegate_ = testsupport::startApp();
        auto app = std::make_unique<ScreenDriver>(scope, delegate_->window());
        EXPECT_TRUE(LiveSandbox::pumpUntil([&] {
            return std::dynamic_pointer_cast<MainTabBarController>(
                       delegate_->window()->rootViewController()) != nullptr;
        }));
        return app;
    }

    // 我的 → 提现: 100 to the card on record, the trade password typed into the pop-up; the
    // server takes the withdrawal at once and holds its answer until the test lets it go. The
    // withdrawal form, once the confirm is made and its answer held. `onMine` runs on 我的, its
    // load done, before 提现 is tapped; what it leaves held on the server stays so.
    std::shared_ptr<ChargeViewController> withdrawWithAnswerHeld(
        ScreenDriver& app, const std::function<void()>& onMine = nullptr) {
        EXPECT_TRUE(app.tap("我的"));
        EXPECT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("提现"); }));
        EXPECT_TRUE(live.settle());
        if (onMine) onMine();
        const int heldBefore = live.server().heldAnswers();
        EXPECT_TRUE(app.tap("提现"));
        EXPECT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("广东省 深圳市"); }))
            << ::testing::PrintToString(app.visibleTexts());
        EXPECT_TRUE(live.settle(heldBefore));
        const auto form = app.visible<ChargeViewController>();
        if (!form) return nullptr;
        EXPECT_TRUE(app.typeInto(ChargeViewController::kAmountPlaceholder, "100"));
        EXPECT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("98.00元"); }));
        // The smaller phone shows the button once the form is scrolled up.
        app.window().forceResignFirstResponder();
        const auto table = app.findFirst<platform::TableView>();
        if (!table) return nullptr;
        app.scroll(*table, {0, 300});
        EXPECT_TRUE(app.tap(ChargeViewController::kSubmitTitle))
            << ::testing::PrintToString(app.visibleTexts());
        EXPECT_TRUE(app.typeInto(TradePwdView::kPlaceholder, "123456"));
        live.server().setNextAnswer(kWithdrawPath, sandbox::NextAnswer::actedThenHeld());
        EXPECT_TRUE(app.tap(TradePwdView::kConfirmTitle));
        // Held once the withdrawal is made.
        EXPECT_TRUE(LiveSandbox::pumpUntil([&] { return live.server().heldAnswers() == heldBefore + 1; }));
        return form;
    }

    // The user's withdrawals in the Sandbox's ledger (saved as each request acts).
    platform::Value withdrawalsInTheLedger() {
        std::ifstream file(live.server().stateDir() / "state.json");
        std::stringstream text;
        text << file.rdbuf();
        const platform::Value state = platform::Value::parse(text.str());
        for (const auto& user : state["users"]) {
            if (user["mobile"] == kMobile) return user["ledger"]["withdrawals"];
        }
        return platform::Value::array();
    }

    platform::testing::PlatformTestScope scope;
    LiveSandbox live;

private:
    std::shared_ptr<AppDelegate> delegate_;
};

TEST_F(LateResultSandboxTest, OnA320PointPhoneAWithdrawalAnsweredAfterTheEndShowsAboveTheLoginOnce) {
    using namespace sessionendtest;
    const auto app = startApp();
    const auto form = withdrawWithAnswerHeld(*app);
    ASSERT_TRUE(form);
    EXPECT_EQ(app->spinners(), std::vector<std::string>{"请稍后"});

    // Meanwhile the server ends the session, and the account's figures hear it.
    ASSERT_GE(live.server().expireSessionsOf(kMobile), 1);
    std::optional<Reply> figures;
    APISDK::accountUserInfoCallback([&figures](const Reply& reply) { figures = reply; });
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return figures.has_value(); }));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return !Session::isLoggedIn(); }));
    app->runUntilIdle();
    ASSERT_EQ(live.server().heldAnswers(), 1) << "the withdrawal's answer is still on its way";
    EXPECT_FALSE(app->visible<ChargeReturnViewController>());
    EXPECT_TRUE(aboveTheLogin(*app, form)) << "the form the user is on";
    EXPECT_EQ(app->spinners(), std::vector<std::string>{"请稍后"}) << "its request is still on its way";

    ASSERT_EQ(live.server().releaseHeld(), 1);
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app->visible<ChargeReturnViewController>() != nullptr; }))
        << ::testing::PrintToString(app->visibleTexts());
    const auto result = app->visible<ChargeReturnViewController>();
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app->shows(ChargeReturnViewController::kTakenText); }))
        << ::testing::PrintToString(app->visibleTexts());
    EXPECT_TRUE(aboveTheLogin(*app, result));
    EXPECT_TRUE(app->readingFaults(ChargeReturnViewController::kTakenText).empty());
    EXPECT_TRUE(app->spinners().empty());

    ASSERT_TRUE(app->tap("查看交易记录"));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return onTheLogin(*app); }));
    ASSERT_TRUE(live.settle());
    EXPECT_TRUE(onTheLogin(*app));
    EXPECT_EQ(live.server().requests(kWithdrawPath).size(), 1u);
}

// The user leaves the form by the bar's back while the withdrawal is on its way: its spinner goes
// with it, and nothing of it shows over 我的 when the answer comes.
TEST_F(LateResultSandboxTest, BackWhileAWithdrawalIsOnItsWayLeavesNoSpinnerAndTheWithdrawalIsBookedOnce) {
    const auto app = startApp();
    const auto form = withdrawWithAnswerHeld(*app);
    ASSERT_TRUE(form);
    ASSERT_EQ(app->spinners(), std::vector<std::string>{"请稍后"});

    const auto navigation = form->navigationController();
    ASSERT_TRUE(navigation);
    const auto back = navigation->navigationBar().backButton();
    ASSERT_TRUE(back && app->tap(*back)) << "the bar's back stays above the pop-up";
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app->visible<ChargeViewController>() == nullptr; }));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return !app->window().isInTransition(); }));
    EXPECT_TRUE(app->spinners().empty()) << ::testing::PrintToString(app->spinners());

    ASSERT_EQ(live.server().releaseHeld(), 1);
    ASSERT_TRUE(live.settle());
    EXPECT_TRUE(app->spinners().empty()) << ::testing::PrintToString(app->spinners());
    EXPECT_FALSE(app->hud()) << "nothing new shows for a withdrawal whose form the user left";
    EXPECT_EQ(live.server().requests(kWithdrawPath).size(), 1u);
}

// 我的's refresh (a pull) is on its way when the user opens 提现 and withdraws; the server takes
// the withdrawal and holds both answers. 我的's answer comes first, an HTTP 500: that page is not
// in front, so its failure says nothing and the form's "请稍后" turns on, with no "系统忙" in its
// place that would read as a refused withdrawal. Then the withdrawal's answer: its result, and one
// withdrawal in the Sandbox.
TEST_F(LateResultSandboxTest,
       OnA320PointPhoneMinesRefreshFailingUnderAWithdrawalOnItsWayLeavesItsSpinnerAlone) {
    const auto app = startApp();
    size_t refreshes = 0;
    const platform::Value withdrawalsBefore = withdrawalsInTheLedger();
    const auto form = withdrawWithAnswerHeld(*app, [&] {
        const auto mine = app->visible<PersonalViewController>();
        ASSERT_TRUE(mine);
        std::shared_ptr<MyTableController> page;
        for (const auto& child : mine->childViewControllers()) {
            if (!page) page = std::dynamic_pointer_cast<MyTableController>(child);
        }
        ASSERT_TRUE(page);
        const size_t loads = live.server().requests(MyTableController::kBaseInfoPath).size();
        sandbox::NextAnswer failing = sandbox::NextAnswer::held();
        failing.status = 500;
        live.server().setNextAnswer(MyTableController::kBaseInfoPath, failing);
        app->scroll(*page->tableView(), {0, -120});
        ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return live.server().heldAnswers() == 1; }));
        refreshes = live.server().requests(MyTableController::kBaseInfoPath).size() - loads;
    });
    ASSERT_TRUE(form);
    ASSERT_EQ(refreshes, 1u) << "the held answer is 我的's refresh";
    ASSERT_EQ(live.server().heldAnswers(), 2);
    ASSERT_EQ(app->spinners(), std::vector<std::string>{"请稍后"});

    ASSERT_EQ(live.server().releaseHeld(MyTableController::kBaseInfoPath), 1);
    ASSERT_TRUE(live.settle(1)) << "only the withdrawal is still on its way";
    EXPECT_EQ(live.server().heldAnswers(), 1);
    EXPECT_EQ(app->visible<ChargeViewController>(), form);
    EXPECT_TRUE(app->findFirst<TradePwdView>());
    EXPECT_EQ(app->spinners(), std::vector<std::string>{"请稍后"})
        << ::testing::PrintToString(app->visibleTexts());
    EXPECT_EQ(app->hud() ? app->hud()->status : "", "请稍后") << "no toast in the spinner's place";

    ASSERT_EQ(live.server().releaseHeld(kWithdrawPath), 1);
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app->visible<ChargeReturnViewController>() != nullptr; }))
        << ::testing::PrintToString(app->visibleTexts());
    ASSERT_TRUE(live.settle());
    EXPECT_TRUE(app->spinners().empty()) << ::testing::PrintToString(app->spinners());
    EXPECT_EQ(live.server().requests(kWithdrawPath).size(), 1u);
    const platform::Value withdrawals = withdrawalsInTheLedger();
    ASSERT_EQ(withdrawals.size(), withdrawalsBefore.size() + 1);
    EXPECT_EQ(withdrawals.back()["amount"], 10000) << "100.00, in fen";
}

}  // namespace lateresultsandbox
