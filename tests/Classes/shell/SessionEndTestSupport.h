#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/login/LoginProViewController.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/ViewController.h"
#include "support/ShellTestSupport.h"

// What the user meets once the server ended the session, read off the running app.
namespace sessionendtest {

// The server's word that the session ended: code 6 with `logined` 0 (expired, or a login
// elsewhere).
inline platform::FakeHttpClient::Answer sessionGoneAnswer() {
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

// Whether `view` or any view inside it, shown or not, holds `text` in a label, a button's title
// or a field: what is left of a page for whoever picks up the phone.
inline bool holdsText(const platform::View& view, const std::string& text) {
    const auto contains = [&text](const std::string& shown) { return shown.find(text) != std::string::npos; };
    if (const auto* label = dynamic_cast<const platform::Label*>(&view); label && contains(label->text()))
        return true;
    if (const auto* button = dynamic_cast<const platform::Button*>(&view);
        button && contains(button->currentTitle()))
        return true;
    if (const auto* field = dynamic_cast<const platform::TextField*>(&view); field && contains(field->text()))
        return true;
    for (const auto& subview : view.subviews()) {
        if (holdsText(*subview, text)) return true;
    }
    return false;
}

}  // namespace sessionendtest
