// While the unlock presented on return shows, nothing comes over it: what a late answer or a
// page's refresh opens beneath it waits for the right pattern and then opens once (a way out
// drops it), an overlay an answer asks for waits for its screen to show again, and the answers
// that end or start a session take the unlock away with the session they end.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/account/AccountViewController.h"
#include "Classes/account/TradRecordController.h"
#include "Classes/common/Tools.h"
#include "Classes/funding/CashierQuery.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/lock/TipsView.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/session/GestureHash.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/wealth/JJBInViewController.h"
#include "LockedAppTestSupport.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/ViewSearch.h"
#include "tests/Classes/lock/GestureTestSupport.h"
#include "tests/Classes/login/SessionTestSupport.h"
#include "tests/Classes/wealth/WealthTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;
using platform::ViewController;
using platform::testing::ScreenDriver;

// A namespace of its own: the test files are compiled together.
namespace unlockstaysinfront {

constexpr const char* kMobile = "13800000002";
constexpr const char* kPattern = "1235789";
constexpr const char* kNewMobile = "13800000003";
constexpr const char* kNewPattern = "14789";

constexpr const char* kNoCardMessage = "您尚未实名绑卡，需完成实名绑卡后才能进行投资交易";
constexpr const char* kOutsidePage = "https://shop.example.com/charity";
constexpr const char* kPlatformPage = "https://m.test/prom/activity.htm";

// The payment service's page for a ticket: the code and the confirm button.
std::string cashierPage(const std::string& submit) {
    return "<html><head><title>连连支付</title></head><body><form method=\"post\" "
           "action=\"/llpay/confirm.htm\"><input type=\"hidden\" name=\"ticket\" value=\"T1\">"
           "<input type=\"number\" name=\"smsCode\" placeholder=\"短信验证码\"><button type=\"submit\">" +
           submit + "</button></form></body></html>";
}

// A page whose refresh goes on to `target` 15 seconds after it showed: after an absence of 11.
std::string refreshingPage(const std::string& title, const std::string& target) {
    return "<html><head><title>" + title + "</title><meta http-equiv=\"refresh\" content=\"15;url=" + target +
           "\"></head><body><h2>" + title + "</h2></body></html>";
}

// What the user starts before leaving the app; its answer or its page's refresh falls while
// the unlock shows.
enum class Event {
    bindingCashierReturns,   // the 实名绑卡 cashier's 处理中 page refreshes to the return address
    outsidePageGoesHome,     // 鲸公益 (an outside page) refreshes to #goToIosFunction
    platformPageGoesInvest,  // a platform page refreshes to #objcFn_toInvestList
    prepayLaysOverlay,       // 转入's pre-pay answer says no card is bound
    rechargeCashierReturns,  // the recharge's return pushes the records (beneath the unlock today)
    logOutAnswers,           // the log-out's answer
    loginWithoutGesture,     // a login answer for a number without a gesture of its own
    loginWithOwnGesture,     // a login answer for a number with its own gesture
    registrationLogsIn,      // the registration's automatic login answers
};

// How the unlock ends, for the events whose outcome waits for it.
enum class Ending { rightPattern, otherAccount, forgottenGesture, fiveFailures };

struct Row {
    const char* name;
    Event event;
    Ending ending = Ending::rightPattern;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

const Row kRows[] = {
    {"BindingCashierReturn", Event::bindingCashierReturns},
    {"OutsidePageGoesHome", Event::outsidePageGoesHome},
    {"PlatformPageGoesToInvestList", Event::platformPageGoesInvest},
    {"PrepayOverlay", Event::prepayLaysOverlay},
    {"BindingCashierReturnThenOtherAccount", Event::bindingCashierReturns, Ending::otherAccount},
    {"OutsidePageGoesHomeThenOtherAccount", Event::outsidePageGoesHome, Ending::otherAccount},
    {"PlatformPageGoesToInvestListThenOtherAccount", Event::platformPageGoesInvest, Ending::otherAccount},
    {"PrepayOverlayThenOtherAccount", Event::prepayLaysOverlay, Ending::otherAccount},
    {"BindingCashierReturnThenForgottenGesture", Event::bindingCashierReturns, Ending::forgottenGesture},
    {"OutsidePageGoesHomeThenFiveFailures", Event::outsidePageGoesHome, Ending::fiveFailures},
    // Control: a push goes beneath the unlock and shows after it.
    {"RechargeRecordsPushedBeneath", Event::rechargeCashierReturns},
    {"LogOutAnswer", Event::logOutAnswers},
    {"LoginAnswerWithoutGesture", Event::loginWithoutGesture},
    {"LoginAnswerWithOwnGesture", Event::loginWithOwnGesture},
    {"RegistrationsLoginAnswer", Event::registrationLogsIn},
};

bool isSessionEvent(Event event) {
    return event == Event::logOutAnswers || event == Event::loginWithoutGesture ||
           event == Event::loginWithOwnGesture || event == Event::registrationLogsIn;
}

// The tab a held tab shell opens on.
size_t flaggedTab(Event event) {
    switch (event) {
        case Event::outsidePageGoesHome:
            return 0;
        case Event::platformPageGoesInvest:
            return 1;
        default:
            return 2;
    }
}

bool opensTabShell(Event event) {
    return event == Event::bindingCashierReturns || event == Event::outsidePageGoesHome ||
           event == Event::platformPageGoesInvest;
}

class UnlockStaysInFrontTest : public ::testing::TestWithParam<Row>, protected shelltest::LockedAppFixture {
protected:
    UnlockStaysInFrontTest() {
        auto& http = scope.platform.http();
        http.respond("pay/recharge/bindcard.htm", FakeHttpClient::Answer::ok(cashierPage("确认绑卡")));
        http.respond("pay/recharge.htm", FakeHttpClient::Answer::ok(cashierPage("确认支付")));
        http.respond("llpay/confirm.htm",
                     FakeHttpClient::Answer::ok(refreshingPage("处理中", "/pay/return_url.htm?ticket=T1")));
        http.respond(
            "pay/return_url.htm",
            FakeHttpClient::Answer::ok("<html><head><title>绑卡成功</title></head><body></body></html>"));
        http.respond(kOutsidePage, FakeHttpClient::Answer::ok(refreshingPage(
                                       "鲸公益", std::string(kOutsidePage) + "#goToIosFunction")));
        http.respond("prom/activity.htm",
                     FakeHttpClient::Answer::ok(refreshingPage("活动", "#objcFn_toInvestList")));
        http.respond(JJBInViewController::kProductPath, wealthtest::answer(wealthtest::product()));
        // Each answer that the event waits for comes half a second after the return.
        http.respond(JJBInViewController::kPayPath,
                     wealthtest::answer(wealthtest::prepay(1, 0, 1)).after(11500ms));
        http.respond("enter/logout.htm",
                     shelltest::envelope(Value{{"success", 1}, {"msg", "ok"}}).after(11500ms));
        http.respond("enter/register.htm",
                     shelltest::envelope(Value{{"success", 1}, {"msg", Value::object()}}));
        http.respond("enter/login.htm",
                     shelltest::envelope(sessiontest::loginAnswer(kNewMobile, "login-new")).after(11500ms));

        // The user of kMobile is logged in with the lock on; kNewMobile's own pattern, from an
        // earlier session on this phone, is in the gesture file when the row asks for it.
        auto& defaults = scope.platform.defaults();
        defaults.setObject(Value("login-1"), SessionKey::loginToken);
        defaults.setObject(Value(kMobile), SessionKey::kUserMobile);
        EXPECT_TRUE(GestureStore::setCurrentPattern(kPattern));
        defaults.setInteger(1, SessionKey::setGesture);
        if (GetParam().event == Event::loginWithOwnGesture) {
            EXPECT_TRUE(GestureStore::save(kNewMobile, GestureHash::make(kNewPattern)));
        }
    }

    // Started, unlocked at the launch unlock, on 我的.
    std::shared_ptr<platform::NavigationController> startOnMyTab() {
        scope.launch();
        app = std::make_unique<ScreenDriver>(scope.platform, scope.delegate->window());
        gesturetest::drawOnShownGrid(*app, kPattern);
        shell = std::dynamic_pointer_cast<MainTabBarController>(scope.root());
        if (!shell || !app->tap("我的")) return nullptr;
        return std::dynamic_pointer_cast<platform::NavigationController>(shell->selectedViewController());
    }

    void push(const std::shared_ptr<platform::NavigationController>& stack,
              std::shared_ptr<ViewController> screen) {
        stack->pushViewController(std::move(screen), false);
        app->advance(1s);
    }

    // What the user does just before leaving the app.
    void startEvent(const std::shared_ptr<platform::NavigationController>& stack, Event event) {
        switch (event) {
            case Event::bindingCashierReturns:
            case Event::rechargeCashierReturns: {
                const bool binding = event == Event::bindingCashierReturns;
                push(stack, WAPRechargeViewController::withQuery(
                                binding ? CashierQuery::realNameBinding("110101199003070011", "王小鲸",
                                                                        "6222020200000000001")
                                        : CashierQuery::recharge("6222020200000000001", "100")));
                ASSERT_TRUE(app->typeInto("短信验证码", "123456"));
                ASSERT_TRUE(app->tap(binding ? "确认绑卡" : "确认支付"));
                ASSERT_TRUE(app->shows("处理中"));
                return;
            }
            case Event::outsidePageGoesHome:
                push(stack, makeOutsideWapActiveViewController(kOutsidePage, "鲸公益"));
                ASSERT_TRUE(app->shows("鲸公益"));
                return;
            case Event::platformPageGoesInvest:
                push(stack, makeWapActiveViewController(kPlatformPage, "活动"));
                ASSERT_TRUE(app->shows("活动"));
                return;
            case Event::prepayLaysOverlay:
                push(stack, std::make_shared<JJBInViewController>());
                ASSERT_TRUE(app->typeInto("建议转入100元以上", "100"));
                ASSERT_TRUE(app->tap("立即转入"));
                return;
            case Event::logOutAnswers:
                push(stack, std::make_shared<AccountViewController>());
                // Below the rows of the lock: scrolled into view.
                app->scroll(*app->findFirst<platform::TableView>(), {0, 300});
                ASSERT_TRUE(app->tap("安全退出"));
                ASSERT_TRUE(app->tapAlertButton("确定"));
                return;
            case Event::loginWithoutGesture:
            case Event::loginWithOwnGesture:
                push(stack, std::make_shared<LoginProViewController>());
                ASSERT_TRUE(app->typeInto("手机号", kNewMobile));
                ASSERT_TRUE(app->typeInto("登录密码", "jj123456"));
                ASSERT_TRUE(app->tap("登录"));
                return;
            case Event::registrationLogsIn:
                push(stack, std::make_shared<RegisterProViewController>());
                ASSERT_TRUE(app->typeInto("手机号", kNewMobile));
                ASSERT_TRUE(app->typeInto("手机验证码", "123456"));
                ASSERT_TRUE(app->typeInto("设置登录密码", "jj123456"));
                ASSERT_TRUE(app->tap("同意协议并注册"));
                return;
        }
    }

    // Every controller of the presentation chain: the root, then what it presents, in turn.
    std::vector<std::shared_ptr<ViewController>> chain() {
        std::vector<std::shared_ptr<ViewController>> all{scope.root()};
        for (const auto& presented : app->presentedControllers()) all.push_back(presented);
        return all;
    }
    size_t count(const std::function<bool(const std::shared_ptr<ViewController>&)>& is) {
        size_t n = 0;
        for (const auto& controller : chain()) n += is(controller) ? 1 : 0;
        return n;
    }
    size_t unlocksInChain() {
        return count(
            [](const auto& c) { return std::dynamic_pointer_cast<GestureViewController>(c) != nullptr; });
    }
    size_t presentedShells() {
        size_t n = 0;
        for (const auto& presented : app->presentedControllers())
            n += std::dynamic_pointer_cast<MainTabBarController>(presented) ? 1 : 0;
        return n;
    }
    // What the user sees of the whole window lies in the view of `front`.
    bool onlyShows(const ViewController& front) {
        const auto content = front.viewIfLoaded();
        if (!content) return false;
        for (const auto& view : platform::showingViews(app->window())) {
            if (view.get() != &app->window() && view != content && !view->isDescendantOf(*content))
                return false;
        }
        return true;
    }
    size_t overlaysShown() { return app->findAllWithText(kNoCardMessage).size(); }

    std::unique_ptr<ScreenDriver> app;
    std::shared_ptr<MainTabBarController> shell;
};

TEST_P(UnlockStaysInFrontTest, WhatComesWhileTheUnlockShowsWaitsForItOrGoesWithTheSession) {
    const Row& row = GetParam();
    const auto stack = startOnMyTab();
    ASSERT_TRUE(stack) << "on 我的 after the launch unlock";
    startEvent(stack, row.event);
    if (::testing::Test::HasFatalFailure()) return;

    awayFor(*app, 11s);
    const auto unlock = std::dynamic_pointer_cast<GestureViewController>(app->window().frontViewController());
    ASSERT_TRUE(unlock) << "locked on return";
    const size_t sentBefore = scope.platform.http().requestCount();
    // The answers come at 11.5 s, the refreshes 15 s after their page showed.
    app->advance(5s);

    if (isSessionEvent(row.event)) {
        EXPECT_EQ(count([&](const auto& c) { return c == unlock; }), 0u) << "the earlier user's unlock went";
        if (row.event != Event::loginWithOwnGesture) {
            EXPECT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(scope.top()))
                << "the new shell shows";
        }
        if (row.event == Event::logOutAnswers) {
            EXPECT_FALSE(Session::isLoggedIn());
            EXPECT_EQ(unlocksInChain(), 0u) << "no unlock is left anywhere in the chain";
            awayFor(*app, 11s);
            EXPECT_EQ(unlocksInChain(), 0u) << "logged out, nothing locks";
            return;
        }
        EXPECT_EQ(Session::mobile(), kNewMobile);
        if (row.event != Event::loginWithOwnGesture) {
            EXPECT_EQ(unlocksInChain(), 0u) << "the new user's shell shows";
            EXPECT_FALSE(GestureStore::isLockOn());
            if (row.event == Event::registrationLogsIn) {
                const auto newShell = std::dynamic_pointer_cast<MainTabBarController>(scope.top());
                EXPECT_TRUE(newShell && newShell->isRegister()) << "with the registration's gift";
            }
            return;
        }
        // The new user's own lock comes in front of their new shell, and only their pattern
        // opens it.
        const auto presented = app->presentedControllers();
        ASSERT_GE(presented.size(), 2u);
        const auto newUnlock = std::dynamic_pointer_cast<GestureViewController>(presented.back());
        ASSERT_TRUE(newUnlock);
        EXPECT_NE(newUnlock, unlock);
        EXPECT_EQ(unlocksInChain(), 1u);
        const auto newShell =
            std::dynamic_pointer_cast<MainTabBarController>(presented[presented.size() - 2]);
        ASSERT_TRUE(newShell);
        EXPECT_TRUE(app->shows("138 **** 0003"));
        gesturetest::drawOnShownGrid(*app, kPattern);
        EXPECT_EQ(app->presentedControllers().back(), newUnlock)
            << "the earlier user's pattern opens nothing";
        EXPECT_EQ(gesturetest::lockTitle(*app)->text(), "验证失败，还可以尝试4次");
        gesturetest::drawOnShownGrid(*app, kNewPattern);
        EXPECT_EQ(unlocksInChain(), 0u);
        EXPECT_EQ(app->presentedControllers().back(), newShell);
        return;
    }

    // The unlock is the window's front, with nothing presented or laid over it.
    EXPECT_EQ(app->window().frontViewController(), unlock);
    EXPECT_EQ(scope.top(), unlock);
    EXPECT_TRUE(onlyShows(*unlock)) << sessiontest::shownTexts(*app);
    // A tap where 首页's tab would be changes nothing.
    const auto presentedBefore = app->presentedControllers();
    app->tapAt({375.0 / 6, 667 - 24.5});
    EXPECT_EQ(app->window().frontViewController(), unlock);
    EXPECT_EQ(app->presentedControllers(), presentedBefore);
    EXPECT_EQ(shell->selectedIndex(), 2u);
    // Nothing was sent meanwhile but the cashier's return page loading beneath (and, for the
    // control, the records pushed beneath): no cashier ticket, no SMS, nothing of a shell.
    const auto requests = scope.platform.http().requests();
    for (size_t i = sentBefore; i < requests.size(); ++i) {
        const std::string& url = requests[i].url;
        EXPECT_TRUE(FakeHttpClient::matches("pay/return_url.htm", url) ||
                    (row.event == Event::rechargeCashierReturns &&
                     FakeHttpClient::matches("asset/tradeLogs.htm", url)))
            << url;
    }

    switch (row.ending) {
        case Ending::rightPattern:
            gesturetest::drawOnShownGrid(*app, kPattern);
            app->advance(1s);
            EXPECT_EQ(unlocksInChain(), 0u);
            if (opensTabShell(row.event)) {
                EXPECT_EQ(presentedShells(), 1u) << "the shell the hand-off leads to, once";
                const auto opened = std::dynamic_pointer_cast<MainTabBarController>(scope.top());
                ASSERT_TRUE(opened);
                EXPECT_EQ(opened->selectedIndex(), flaggedTab(row.event));
            } else if (row.event == Event::prepayLaysOverlay) {
                EXPECT_TRUE(app->presentedControllers().empty());
                EXPECT_TRUE(app->visible<JJBInViewController>());
                EXPECT_EQ(overlaysShown(), 1u) << "the overlay shows once its page shows";
            } else {
                EXPECT_TRUE(app->presentedControllers().empty());
                EXPECT_TRUE(app->visible<TradRecordController>()) << "the records pushed beneath";
            }
            return;
        case Ending::otherAccount:
            ASSERT_TRUE(app->tap("其他账号登录"));
            break;
        case Ending::forgottenGesture:
            ASSERT_TRUE(app->tap("忘记手势密码"));
            ASSERT_TRUE(app->findFirst<TipsView>());
            ASSERT_TRUE(app->tap("重新登录"));
            break;
        case Ending::fiveFailures:
            for (int i = 0; i < 5; ++i) gesturetest::drawOnShownGrid(*app, "1478");
            break;
    }
    // A way out: the login shows, and what the unlock held never comes out.
    app->advance(1s);
    ASSERT_TRUE(app->visible<LoginProViewController>());
    EXPECT_EQ(presentedShells(), 0u);
    EXPECT_EQ(overlaysShown(), 0u);
    scope.platform.http().respond("enter/login.htm",
                                  shelltest::envelope(sessiontest::loginAnswer(kMobile, "login-2")));
    logIn(*app, kMobile);
    app->advance(1s);
    EXPECT_EQ(presentedShells(), 1u) << "the login's own shell only";
    EXPECT_EQ(overlaysShown(), 0u);
    if (row.ending != Ending::otherAccount) return;  // the gesture was forgotten with the session
    ASSERT_TRUE(GestureStore::isLockOn());
    awayFor(*app, 11s);
    gesturetest::drawOnShownGrid(*app, kPattern);
    app->advance(1s);
    EXPECT_EQ(unlocksInChain(), 0u);
    EXPECT_EQ(presentedShells(), 1u) << "nothing held comes out at a later unlock";
    EXPECT_EQ(overlaysShown(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Rows, UnlockStaysInFrontTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace unlockstaysinfront
