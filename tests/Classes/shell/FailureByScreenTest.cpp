// Every way a request can fail, on each screen a new user meets first: the message stays to be
// read (also on a screen that has just been pushed), no spinner, form lock or code countdown is
// left behind, the next tap sends again, and the session stored is the one the user was told of.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "Classes/claim/ProductDetailController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/products/ProductListController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Storyboard.h"
#include "tests/Classes/claim/DetailTestSupport.h"
#include "tests/Classes/login/SessionTestSupport.h"
#include "tests/Classes/products/ProductListTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::HttpError;
using platform::ProgressHUD;
using platform::Value;
using platform::testing::ScreenDriver;
using Answer = FakeHttpClient::Answer;

namespace {

constexpr const char* kBusy = "系统忙，请稍后再试";
constexpr const char* kStoredMobile = "13800000001";
constexpr const char* kSignInPath = "enter/login.htm";
constexpr const char* kCodePath = "mobileCode/ios/register.htm";

// One screen: what it asks the server for, an answer that would be a success, how the user
// makes it ask (`act`, again for the second time), and whether it is free again.
struct FailingScreen {
    std::string name;
    const char* path;
    Value success;
    bool loggedIn;  // whether a user is logged in when the screen opens
};

// One way of failing, as an answer to the screen's request (given its success answer).
struct Failure {
    std::string name;
    std::function<Answer(const Value& success)> answer;
    std::string shown;  // the message the user is left with; "" for none
    bool endsSession = false;
    bool loginOnly = false;
};

// The screens under test, driven the way a user would.
class Harness {
public:
    Harness(shelltest::ShellScope& scope, const FailingScreen& screen) : scope_(scope), screen_(screen) {
        scope.platform.defaults().setObject(Value("default-token"), SessionKey::defauleToken);
        if (screen.loggedIn) scope.platform.defaults().setObject(Value("L-1"), SessionKey::loginToken);
        auto& http = scope.platform.http();
        http.respond(liststest::kClaimsPath, liststest::claimPage(liststest::claimRows(1, 2), 1));
        http.respond(detailtest::kAccountPath, Answer::ok(detailtest::ok(detailtest::verifiedAccount())));
        http.respond(detailtest::kIncomePath, Answer::ok(detailtest::ok({{"formattedRawInterest", "1.00"}})));
        http.respond(detailtest::kDetailPath, Answer::ok(detailtest::ok(detailtest::claimMsg())));
    }

    // Opens the screen and has it send the failing request once.
    void act() {
        const std::string& name = screen_.name;
        if (name == "login") {
            login_ = std::make_shared<LoginProViewController>();
            pushed_ = std::make_unique<sessiontest::PushedScreen>(scope_, login_);
            app().typeInto("手机号", kStoredMobile);
            app().typeInto("登录密码", "jj123456");
            login_->GoBtnClick();
        } else if (name == "SMS code") {
            registration_ = std::make_shared<RegisterProViewController>();
            pushed_ = std::make_unique<sessiontest::PushedScreen>(scope_, registration_);
            app().typeInto("手机号", kStoredMobile);
            app().tap("点击获取");
        } else {
            list_ = platform::Storyboard::named("Main")->instantiate<ProductListController>(
                "ProductListController");
            driver_ = std::make_unique<ScreenDriver>(scope_.platform,
                                                     std::make_shared<MainNavigationController>(list_));
            if (name == "detail push") {
                app().advance(100ms);
                app().tap("产品1");  // pushed with its animation, under which the detail fails
            }
        }
    }

    // The user asks again, the way the screen lets them.
    void again() {
        const std::string& name = screen_.name;
        if (name == "login") {
            login_->GoBtnClick();
        } else if (name == "SMS code") {
            app().tap("点击获取");
        } else if (name == "claim list") {
            liststest::pullDown(app(), *app().findFirstIn<platform::TableView>(*list_->view()));
            app().advance(1100ms);
        } else {
            auto detail = app().visible<ProductDetailController>();
            ASSERT_TRUE(detail);
            detail->donAction();  // a buy asks for the claim that failed
        }
        app().runUntilIdle();
    }

    // Nothing left holding the screen: no countdown, no refresh still turning.
    void expectFree() {
        if (registration_) {
            EXPECT_TRUE(app().shows("点击获取"));
            EXPECT_FALSE(registration_->resendCountdown().isRunning());
        }
        if (screen_.name == "claim list") {
            EXPECT_FALSE(platform::RefreshHeader::of(*app().findFirstIn<platform::TableView>(*list_->view()))
                             ->isRefreshing());
        }
        if (screen_.name == "detail push") {
            EXPECT_TRUE(app().visible<ProductDetailController>());
        }
        if (login_) {
            EXPECT_TRUE(app().presentedControllers().empty()) << "no login: the screen stays";
        }
    }

    ScreenDriver& app() { return pushed_ ? pushed_->app : *driver_; }

private:
    shelltest::ShellScope& scope_;
    const FailingScreen& screen_;
    std::shared_ptr<LoginProViewController> login_;
    std::shared_ptr<RegisterProViewController> registration_;
    std::shared_ptr<ProductListController> list_;
    std::unique_ptr<sessiontest::PushedScreen> pushed_;
    std::unique_ptr<ScreenDriver> driver_;
};

bool spinnerShows() {
    const auto* item = ProgressHUD::current();
    return item && item->kind == ProgressHUD::Kind::Spinner;
}

std::string shownMessage() {
    const auto* item = ProgressHUD::current();
    return item && item->kind != ProgressHUD::Kind::Spinner ? item->status : "";
}

}  // namespace

TEST(FailureByScreenTest, EachFailureOnEachScreenLeavesItsMessageNoLockAndTheSessionAsShown) {
    const FailingScreen screens[] = {
        {"login", kSignInPath, sessiontest::loginAnswer(kStoredMobile, "L-9"), false},
        {"detail push", detailtest::kDetailPath, Value{{"success", 1}, {"msg", detailtest::claimMsg()}},
         true},
        {"claim list", liststest::kClaimsPath,
         Value{{"success", 1}, {"msg", ""}, {"data", Value::array()}, {"page", {{"totalPage", 1}}}}, true},
        {"SMS code", kCodePath, Value{{"success", 1}, {"msg", "已发送"}}, true},
    };
    const auto body = [](Value value) { return [value](const Value&) { return Answer::ok(value.dump()); }; };
    const Failure failures[] = {
        {"drop", [](const Value&) { return Answer::failure(HttpError::Connection); }, kBusy},
        {"delay past the time-out", [](const Value& ok) { return Answer::ok(ok.dump()).after(60s); }, kBusy},
        {"HTML 500", [](const Value&) { return Answer::ok("<html><body>Internal Error</body></html>", 500); },
         kBusy},
        {"5xx with a success body", [](const Value& ok) { return Answer::ok(ok.dump(), 503); }, kBusy},
        {"code 5", body({{"success", 5}, {"msg", "busy"}}), "服务端异常"},
        {"code 6, logined 0", body({{"success", 6}, {"msg", {{"logined", 0}}}}), "", true},
        {"code 6, logined 1", body({{"success", 6}, {"msg", {{"logined", 1}}}}), "您还未登录"},
        {"success without a token",
         body({{"success", 1}, {"msg", {{"mobilePhone", kStoredMobile}, {"isSetTradePassword", 1}}}}), kBusy,
         false, true},
        {"success with an empty token", body(sessiontest::loginAnswer(kStoredMobile, "")), kBusy, false,
         true},
    };
    for (const FailingScreen& screen : screens) {
        for (const Failure& failure : failures) {
            if (failure.loginOnly && screen.name != "login") continue;
            SCOPED_TRACE(screen.name + " × " + failure.name);
            shelltest::ShellScope scope;
            auto& http = scope.platform.http();
            Harness harness(scope, screen);
            http.respondOnce(screen.path, failure.answer(screen.success));

            harness.act();
            harness.app().advance(500ms);  // past the push; a fast failure has landed
            // A late answer: until the screen's time-out has ended the request (half-second
            // steps, so that its toast is still up).
            for (int i = 0; i < 60 && !failure.shown.empty() && shownMessage().empty(); ++i)
                harness.app().advance(500ms);
            EXPECT_EQ(shownMessage(), failure.shown) << "the message is still there to be read";
            EXPECT_FALSE(spinnerShows());
            harness.expectFree();
            const bool loggedIn = screen.loggedIn && !failure.endsSession;
            EXPECT_EQ(scope.platform.defaults().stringForKey(SessionKey::loginToken), loggedIn ? "L-1" : "")
                << "the session is the one the user was told of";

            harness.app().advance(6s);  // the message has gone
            harness.again();
            EXPECT_EQ(http.requestsTo(screen.path).size(), 2u)
                << "free to ask again, and asked once each time";
        }
    }
}
