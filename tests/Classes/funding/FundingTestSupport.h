#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// The session support uses text fields without including them.
#include "Platform/UIKit/TextField.h"

#include "Classes/funding/ForgottenTradePwdFlow.h"
#include "Classes/shell/MainNavigationController.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/ViewController.h"
#include "tests/Classes/login/SessionTestSupport.h"

namespace fundingtest {

using sessiontest::hud;

inline platform::FakeHttpClient::Answer answer(const platform::Value& body) {
    return platform::FakeHttpClient::Answer::ok(body.dump());
}
inline const platform::Value kAccepted{{"success", 1}, {"msg", "ok"}};
inline platform::Value refusal(const std::string& text) {
    return platform::Value{{"success", 0}, {"msg", text}};
}
// An answer that does not say it succeeded.
inline const platform::Value kNoSuccess{{"msg", "处理中"}};

// A funding screen pushed over an opener on a tab's stack, in a phone-sized window.
struct Pushed {
    Pushed(shelltest::ShellScope& scope, std::shared_ptr<platform::ViewController> screen,
           platform::Size screenSize = {375, 667})
        : opener(std::make_shared<platform::ViewController>()),
          stack(std::make_shared<MainNavigationController>(opener)),
          app(scope.platform, stack, screenSize) {
        stack->pushViewController(std::move(screen), false);
        app.runUntilIdle();
    }

    std::shared_ptr<platform::ViewController> opener;
    std::shared_ptr<MainNavigationController> stack;
    platform::testing::ScreenDriver app;
};

template <class Screen>
std::shared_ptr<Screen> scene(const char* storyboard, const char* identifier) {
    return platform::Storyboard::named(storyboard)->instantiate<Screen>(identifier);
}

}  // namespace fundingtest
