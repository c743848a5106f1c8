#pragma once

#include <memory>
#include <string>

#include "Classes/account/MyTableController.h"
#include "Classes/account/PersonalViewController.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/UIKit/TableView.h"
#include "tests/Classes/login/SessionTestSupport.h"

namespace mytabletest {

using sessiontest::hud;

inline constexpr const char* kBase = "user/baseInfo.htm";
inline constexpr const char* kAccount = "user/account/view.htm";
inline constexpr const char* kFund = "fp/account.htm";
inline constexpr const char* kIdNumber = "440301199203150021";

inline platform::FakeHttpClient::Answer answer(const platform::Value& body) {
    return platform::FakeHttpClient::Answer::ok(body.dump());
}

// A verified user with a bound card; `fields` replace or add fields of the record.
inline platform::Value baseInfo(const platform::Value& fields = platform::Value::object()) {
    platform::Value msg{{"showName", "林海燕"},
                        {"idNumber", kIdNumber},
                        {"mobilePhone", "138****0001"},
                        {"isBindCard", "1"},
                        {"isRealnameVerifiedLianlian", "1"},
                        {"picUrl", "https://img.test/avatar.png"}};
    for (const auto& [key, value] : fields.items()) {
        if (value.is_null())
            msg.erase(key);
        else
            msg[key] = value;
    }
    return platform::Value{{"success", 1}, {"msg", msg}};
}

// The account summary; `total` tells one answer from another.
inline platform::Value account(const std::string& total = "87,380.50",
                               const std::string& hasFpAccount = "1") {
    return platform::Value{{"success", 1},
                           {"msg",
                            {{"totalAmountF", total},
                             {"balanceF", "52,380.50"},
                             {"jjbAmountF", "5,000.00"},
                             {"p2pAmountF", "10,000.00"},
                             {"fpAmountF", "20,000.00"},
                             {"tyjCount", "0"},
                             {"jxqCount", "2"},
                             {"xjhbCount", "3"},
                             {"dzqCount", "4"},
                             {"hasFpAccount", hasFpAccount}}}};
}

// The account page the tab's root holds.
inline std::shared_ptr<MyTableController> accountPageOf(const platform::ViewController& root) {
    for (const auto& child : root.childViewControllers())
        if (auto page = std::dynamic_pointer_cast<MyTableController>(child)) return page;
    return nullptr;
}

// The 我的 tab's root as the tab shell makes it (storyboard "Main", scene
// "PersonalViewController"), logged in, on its navigation stack in a phone-sized window.
// Answers are scripted before `open()`.
struct Tab {
    Tab() : http(scope.platform.http()) {
        platform::Value settings = platform::Config::current().json();
        settings["hotline"] = "400-000-0000";
        settings["charityShopURL"] = "https://shop.test/charity.htm";
        platform::Config::install(std::make_shared<platform::Config>(platform::Config::fromJson(settings)));
        scope.platform.defaults().setObject(platform::Value("login-token-1"), SessionKey::loginToken);
    }

    void open(platform::Size screen = {375, 667}) {
        root = platform::Storyboard::named(kMainStoryboard)
                   ->instantiate<PersonalViewController>("PersonalViewController");
        stack = std::make_shared<MainNavigationController>(root);
        app = std::make_unique<platform::testing::ScreenDriver>(scope.platform, stack, screen);
        app->runUntilIdle();
        page = accountPageOf(*root);
    }
    // The answers that fill every row.
    void openFilled(platform::Size screen = {375, 667}) {
        http.respond(kBase, answer(baseInfo()));
        http.respond(kAccount, answer(account()));
        open(screen);
    }

    // The row's cell, scrolled into view.
    template <class Cell>
    std::shared_ptr<Cell> cell(int64_t section) {
        const auto table = page->tableView();
        table->scrollToRowAtIndexPath({section, 0}, platform::TableViewScrollPosition::Top, false);
        app->runUntilIdle();
        return std::dynamic_pointer_cast<Cell>(table->cellForRowAtIndexPath({section, 0}));
    }
    // Taps where `text` shows, as a finger would: the view that took the tap (a button lying
    // over the text), or null when nothing shows the text.
    std::shared_ptr<platform::View> tapOver(const std::string& text) {
        const auto shown = app->find(text);
        if (!shown) return nullptr;
        const platform::Rect b = shown->bounds();
        return app->tapAt(shown->convertPointToView({b.midX(), b.midY()}, nullptr));
    }
    // The paths asked for so far, in order.
    std::vector<std::string> asked() const {
        std::vector<std::string> paths;
        for (const auto& request : http.requests()) {
            for (const char* path : {kBase, kAccount, kFund}) {
                if (request.url.ends_with(path)) paths.emplace_back(path);
            }
        }
        return paths;
    }

    shelltest::ShellScope scope;
    platform::FakeHttpClient& http;
    std::shared_ptr<PersonalViewController> root;
    // The account page inside the tab's root.
    std::shared_ptr<MyTableController> page;
    std::shared_ptr<MainNavigationController> stack;
    std::unique_ptr<platform::testing::ScreenDriver> app;
};

}  // namespace mytabletest
