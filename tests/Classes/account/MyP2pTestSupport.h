#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AccountTestSupport.h"
#include "Classes/account/AccountRoutes.h"
#include "Classes/account/MyP2pAmountController.h"
#include "Classes/common/Tools.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableView.h"

namespace p2ptest {

inline constexpr const char* kAssets = "user/claimsAsset.htm";
inline constexpr const char* kReceivable = "user/claims/receivable.htm";
inline constexpr const char* kFinish = "user/claims/finish.htm";
inline constexpr const char* kRecord = "user/claims/record.htm";
inline constexpr const char* kDetail = "user/receipt/detail.htm";

// A good page of a counted list: `rows` inside `msg` with the page count.
inline platform::Value page(std::vector<platform::Value> rows, int64_t totalPage = 0) {
    platform::Value data = platform::Value::array();
    for (auto& row : rows) data.push_back(std::move(row));
    return platform::Value{{"success", 1}, {"msg", {{"page", {{"totalPage", totalPage}}}, {"data", data}}}};
}

inline platform::Value receivable(int n) {
    const std::string id = std::to_string(n);
    return platform::Value{{"detailId", 7000 + n},
                           {"titleDisName", "聚财鲸" + id},
                           {"claimSn", "JJ" + id},
                           {"expectedTimeF", "2026-12-" + std::to_string(10 + n % 20)},
                           {"formattedAmount", id + ",000.00"},
                           {"formattedReceiveAmount", id + "0.00"}};
}

inline std::vector<platform::Value> receivables(int first, int count) {
    std::vector<platform::Value> rows;
    for (int n = first; n < first + count; ++n) rows.push_back(receivable(n));
    return rows;
}

// A period of a receipt plan.
inline platform::Value period(int n, platform::Value status) {
    return platform::Value{{"periodNo", n},
                           {"status", std::move(status)},
                           {"expireDateF", "2027-01-" + std::to_string(10 + n)},
                           {"amountF", std::to_string(n) + "00.00"},
                           {"incomeDate", "2027-02-" + std::to_string(10 + n)},
                           {"amountReceivedF", std::to_string(n) + "01.00"},
                           {"statusF", "状态" + std::to_string(n)}};
}

// The fields a request sent, as a dictionary.
inline platform::Value fieldsOf(const platform::HttpRequest& request) {
    platform::Value fields = platform::Value::object();
    for (const auto& [key, value] : request.fields) fields[key] = value;
    return fields;
}

// True when the request's `sign` covers every other field it sent.
inline bool signedOverAll(const platform::HttpRequest& request) {
    platform::Value fields = fieldsOf(request);
    if (!fields.contains("sign")) return false;
    const std::string sign = fields["sign"].get<std::string>();
    fields.erase("sign");
    return sign == Tools::signPara(fields);
}

// The label of a view tree showing exactly `text`, or null.
inline std::shared_ptr<platform::Label> labelWithText(const platform::View& root, const std::string& text) {
    for (const auto& view : root.subviews()) {
        if (auto label = std::dynamic_pointer_cast<platform::Label>(view); label && label->text() == text)
            return label;
        if (auto found = labelWithText(*view, text)) return found;
    }
    return nullptr;
}

// The P2P assets page pushed over an opener, opened the way the 我的 tab opens it.
struct AssetsPage {
    explicit AssetsPage(shelltest::ShellScope& scope)
        : http(scope.platform.http()),
          screen(std::dynamic_pointer_cast<MyP2pAmountController>(makeMyP2pAmountController())),
          pushed(scope, screen) {}

    platform::testing::ScreenDriver& app() { return pushed.app; }
    // The table of the list on tab `index` (null while it has not been made).
    std::shared_ptr<platform::TableView> table(size_t index) {
        const auto list = screen->pageAt(index);
        return list ? std::dynamic_pointer_cast<platform::TableView>(list->view()) : nullptr;
    }

    platform::FakeHttpClient& http;
    std::shared_ptr<MyP2pAmountController> screen;
    accounttest::Pushed pushed;
};

}  // namespace p2ptest
