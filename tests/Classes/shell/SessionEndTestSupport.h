#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Classes/login/LoginProViewController.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/ViewController.h"
#include "support/ShellTestSupport.h"

// What the user meets once the server ended the session, read off the running app.
namespace sessionendtest {

// The server's word that the session ended: code 6 with `logined` 0 (expired, or a login
// elsewhere).
inline platform::FakeHttpClient::Answer sessionEnded() {
    return shelltest::envelope(
        platform::Value{{"success", 6}, {"msg", {{"logined", 0}, {"info", "登录已失效，请重新登录"}}}});
}

// `screen` shows, on top of its stack, right above the login.
inline ::testing::AssertionResult aboveTheLogin(platform::testing::ScreenDriver& app,
                                                const std::shared_ptr<platform::ViewController>& screen) {
    if (app.visibleViewController() != screen)
        return ::testing::AssertionFailure()
               << "the screen shows " << ::testing::PrintToString(app.visibleTexts());
    const auto stack = app.navigationStack();
    if (stack.size() < 2 || !std::dynamic_pointer_cast<LoginProViewController>(stack[stack.size() - 2]))
        return ::testing::AssertionFailure() << "no login beneath the page";
    return ::testing::AssertionSuccess();
}

// The login shows, with nothing above it.
inline ::testing::AssertionResult onTheLogin(platform::testing::ScreenDriver& app) {
    const auto stack = app.navigationStack();
    if (!app.visible<LoginProViewController>() || stack.empty() ||
        stack.back() != app.visibleViewController())
        return ::testing::AssertionFailure()
               << "the screen shows " << ::testing::PrintToString(app.visibleTexts());
    return ::testing::AssertionSuccess();
}

}  // namespace sessionendtest
