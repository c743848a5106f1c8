#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/fund/FoundationAccountController.h"
#include "Classes/fund/FundRoutes.h"
#include "Classes/session/SessionKeys.h"
#include "FundTestSupport.h"
#include "Platform/UIKit/TableView.h"

namespace fundaccounttest {

inline constexpr const char* kHold = "fp/order/hold.htm";
inline constexpr const char* kRecord = "fp/order/record.htm";
inline constexpr const char* kRepurchase = "fp/order/repurchase.htm";
inline constexpr const char* kLog = "fp/interest/log.htm";
inline constexpr const char* kRedeem = "fp/repurchase.htm";

// 2026-12-01 10:00 China Standard Time, in milliseconds.
inline constexpr int64_t kDec1 = 1796090400000;

// A fund order as the lists send it; `extra` adds or overrides keys.
inline platform::Value order(const std::string& id, platform::Value extra = platform::Value::object()) {
    platform::Value fields{{"orderId", id},
                           {"productName", "七日盈" + id},
                           {"productCode", "FP" + id},
                           {"period", 7},
                           {"yieldRate", "4.50"},
                           {"amountCN", "1,000.00"},
                           {"interestCN", "0.86"},
                           {"repurchaseAmountCN", "1,000.86"},
                           {"payTime", kDec1}};
    for (auto& [key, value] : extra.items()) fields[key] = value;
    return fields;
}

// A good page: one date group per entry of `groups` (date, orders).
inline platform::Value groupsPage(
    const std::vector<std::pair<std::string, std::vector<platform::Value>>>& groups, int64_t totalPage = 0) {
    platform::Value data = platform::Value::array();
    for (const auto& [date, orders] : groups) {
        platform::Value list = platform::Value::array();
        for (const auto& o : orders) list.push_back(o);
        data.push_back({{"date", date}, {"list", list}});
    }
    return platform::Value{{"success", 1}, {"msg", {{"page", {{"totalPage", totalPage}}}, {"data", data}}}};
}

inline const platform::Value kEmptyPage = groupsPage({});

// The fund account of a logged-in user pushed over an opener, with the three lists answering `hold`, `record`
// and `repurchase` unless a test scripts them otherwise.
struct Account {
    explicit Account(shelltest::ShellScope& scope, const std::string& total = "12,345.67",
                     const std::string& interest = "123.45")
        : http(loggedIn(scope).platform.http()),
          screen(std::dynamic_pointer_cast<FoundationAccountController>(
              makeFoundationAccountController(total, interest))),
          pushed(scope, screen) {}

    static shelltest::ShellScope& loggedIn(shelltest::ShellScope& scope) {
        scope.platform.defaults().setObject(platform::Value("login-token"), SessionKey::loginToken);
        return scope;
    }

    platform::testing::ScreenDriver& app() { return pushed.app; }
    // The table of the list on tab `index` (null while it has not been made).
    std::shared_ptr<platform::TableView> table(size_t index) {
        const auto page = screen->pageAt(index);
        if (!page) return nullptr;
        for (const auto& view : page->view()->subviews()) {
            if (auto table = std::dynamic_pointer_cast<platform::TableView>(view)) return table;
        }
        return nullptr;
    }

    platform::FakeHttpClient& http;
    std::shared_ptr<FoundationAccountController> screen;
    fundtest::Pushed pushed;
};

}  // namespace fundaccounttest
