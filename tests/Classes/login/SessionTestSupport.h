#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/ViewController.h"
#include "support/ShellTestSupport.h"

namespace sessiontest {

// What the HUD shows now: "spinner:<status>", "error:<status>", "success:<status>" or "" for
// nothing; with "/mask" appended when a black mask covers the screen.
inline std::string hud() {
    const auto* item = platform::ProgressHUD::current();
    if (!item) return "";
    std::string kind;
    switch (item->kind) {
        case platform::ProgressHUD::Kind::Spinner:
            kind = "spinner:";
            break;
        case platform::ProgressHUD::Kind::Error:
            kind = "error:";
            break;
        case platform::ProgressHUD::Kind::Success:
            kind = "success:";
            break;
        case platform::ProgressHUD::Kind::Info:
            kind = "info:";
            break;
    }
    return kind + item->status + (item->mask == platform::HUDMaskType::Black ? "/mask" : "");
}

// No spinner: the screen's request has ended, whatever it left showing (a toast or nothing).
inline bool hudIdle() {
    const auto* item = platform::ProgressHUD::current();
    return !item || item->kind != platform::ProgressHUD::Kind::Spinner;
}

// What the screen shows, for the messages of failed checks.
inline std::string shownTexts(platform::testing::ScreenDriver& app) {
    std::string all;
    for (const auto& text : app.visibleTexts()) all += text + " | ";
    return all;
}

// An accepted login answer as the server gives it.
inline platform::Value loginAnswer(const std::string& mobile, const std::string& token) {
    return platform::Value{{"success", 1},
                           {"msg",
                            {{"token", token},
                             {"mobilePhone", mobile},
                             {"loginName", "jingjing"},
                             {"realName", "王小鲸"},
                             {"isSetTradePassword", 1},
                             {"userId", 7}}}};
}

inline platform::Value refusal(const std::string& text) {
    return platform::Value{{"success", 0}, {"msg", text}};
}

inline platform::Value accepted(const platform::Value& msg) {
    return platform::Value{{"success", 1}, {"msg", msg}};
}

// Requests to `path` stay on their way for five seconds of the manual clock, so that a test
// sees the screen while its request is out.
inline void answerLater(shelltest::ShellScope& scope, const std::string& path) {
    scope.platform.http().respond(path,
                                  platform::FakeHttpClient::Answer::ok("").after(std::chrono::seconds(5)));
}

// A case of a two-field form's checks: the two texts, and what the HUD shows ("" when the
// request goes out).
struct TwoFieldCheck {
    const char* first;
    const char* second;
    const char* shown;
};

// The same for the four-field password forms.
struct FourFieldCheck {
    const char* first;
    const char* second;
    const char* third;
    const char* fourth;
    const char* shown;
};

// Puts each text into the field with its placeholder, as a paste would (no typing events).
inline void fill(platform::testing::ScreenDriver& app,
                 std::initializer_list<std::pair<const char*, std::string>> textsByPlaceholder) {
    for (const auto& [placeholder, text] : textsByPlaceholder) app.findTextField(placeholder)->setText(text);
}

// A scene of the storyboard "Main", as the app makes it.
template <class Screen>
std::shared_ptr<Screen> scene(const char* identifier) {
    return platform::Storyboard::named(kMainStoryboard)->instantiate<Screen>(identifier);
}

// A screen pushed onto a tab's navigation stack (opaque bar) over another one, shown in a
// phone-sized window: the way the screens that need a session open the login and
// registration screens.
struct PushedScreen {
    PushedScreen(shelltest::ShellScope& scope, std::shared_ptr<platform::ViewController> screen)
        : pusher(std::make_shared<platform::ViewController>()),
          stack(std::make_shared<MainNavigationController>(pusher)),
          app(scope.platform, stack) {
        stack->pushViewController(std::move(screen), false);
        app.runUntilIdle();
    }

    std::shared_ptr<platform::ViewController> pusher;
    std::shared_ptr<MainNavigationController> stack;
    platform::testing::ScreenDriver app;
};

// The form fields of the requests sent to `path`, oldest first.
inline std::vector<platform::HttpRequest> sent(shelltest::ShellScope& scope, const std::string& path) {
    return scope.platform.http().requestsTo(path);
}

}  // namespace sessiontest
