/*
 * Helpers for wealth-screen tests that script a FakeHttpClient. answer() dumps a JSON body into
 * Answer::ok, and good() and refusal() wrap a msg in the envelope with success 1 or 0. product()
 * and prepay() build on good() to shape the two answers the transfer-in flow reads. logIn() only
 * stores a token in the scope's defaults, so it has to run before a screen that reads the session
 * is shown. Pushed sets a screen one level above a plain opener on a MainNavigationController and
 * drives it with a ScreenDriver.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/ViewController.h"
#include "tests/Classes/login/SessionTestSupport.h"

namespace wealthtest {

using sessiontest::hud;

inline constexpr const char* kBusy = "error:系统忙，请稍后再试";

inline platform::FakeHttpClient::Answer answer(const platform::Value& body) {
    return platform::FakeHttpClient::Answer::ok(body.dump());
}
inline platform::Value good(const platform::Value& msg) {
    return platform::Value{{"success", 1}, {"msg", msg}};
}
inline platform::Value refusal(const platform::Value& msg) {
    return platform::Value{{"success", 0}, {"msg", msg}};
}

inline void logIn(shelltest::ShellScope& scope) {
    // Only writes the defaults and sends no request, so no fake answer has to be scripted for it.
    scope.platform.defaults().setObject(platform::Value("login-token"), SessionKey::loginToken);
}

// The product answer of "jjb/into.htm" with the minimum and step given.
inline platform::Value product(const platform::Value& minimum = 100, const platform::Value& step = 100) {
    // The display strings minBidAmountCN and stepAmountCN stay "100.00" whatever is passed. So
    // product(200, 50) changes the numbers the page computes with, but not the text it shows.
    return good(platform::Value{{"yieldRate", "4.85"},
                                {"orderCountCN", "12,806"},
                                {"totalAmountCN", "32,806,500.00"},
                                {"minBidAmountCN", "100.00"},
                                {"stepAmountCN", "100.00"},
                                {"calcDate", "2026-12-13"},
                                {"minBidAmount", minimum},
                                {"stepAmount", step}});
}

// The pre-pay answer of "jjb/pay.htm".
inline platform::Value prepay(int realName = 1, int card = 1, int tradePassword = 1,
                              const platform::Value& cashBalance = 2000.5) {
    // The defaults describe a user with all three flags at 1 and a balance of 2000.5. A test
    // clears one gate by passing 0 in its place, for example prepay(1, 0) for no bound card.
    return good(platform::Value{{"cashBalance", cashBalance},
                                {"isRealNameVerified", realName},
                                {"isBankCardBind", card},
                                {"hasSetTradePwd", tradePassword}});
}

// A wealth page pushed over an opener on a tab's stack, in a phone-sized window.
struct Pushed {
    Pushed(shelltest::ShellScope& scope, std::shared_ptr<platform::ViewController> screen)
        : opener(std::make_shared<platform::ViewController>()),
          stack(std::make_shared<MainNavigationController>(opener)),
          app(scope.platform, stack) {
        // Pushed without animation, and the run loop is drained, so the work queued by the push
        // has run before the test acts.
        stack->pushViewController(std::move(screen), false);
        app.runUntilIdle();
    }

    // Read on each call, so it follows whatever the screen pushes or pops after construction.
    std::shared_ptr<platform::ViewController> top() const { return stack->topViewController(); }

    // The declaration order matches the constructor's initializer order. Members are built in
    // declaration order, so stack can use opener and app can use stack.
    std::shared_ptr<platform::ViewController> opener;
    std::shared_ptr<MainNavigationController> stack;
    platform::testing::ScreenDriver app;
};

}  // namespace wealthtest
