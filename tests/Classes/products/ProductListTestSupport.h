#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TableView.h"

namespace liststest {

inline constexpr const char* kClaimsPath = "claims/info/investment.htm";
inline constexpr const char* kCountPath = "claims/product/count.htm";
inline constexpr const char* kHotPath = "product/hotRecommend.htm";

// A fresh platform with a test configuration, a stored default token and the app's scenes.
struct ListScope {
    ListScope() {
        platform::Config::install(std::make_shared<platform::Config>(
            platform::Config::fromJson(platform::Value{{"apiBaseURL", "https://api.test/app/"},
                                                       {"webSiteURL", "https://www.test/"},
                                                       {"webPagesBaseURL", "https://m.test/"},
                                                       {"signingSalt", "ListTestSalt0123456789"}})));
        platform.defaults().setObject(platform::Value("default-token"), SessionKey::defauleToken);
        registerStoryboardScenes();
    }

    platform::FakeHttpClient& http() { return platform.http(); }

    platform::testing::PlatformTestScope platform;
};

// A scene of the "Main" storyboard (a ListScope has registered them).
template <class Screen>
std::shared_ptr<Screen> mainScene(const char* identifier) {
    return platform::Storyboard::named(kMainStoryboard)->instantiate<Screen>(identifier);
}

// The app showing `root` in the app's navigation controller.
inline std::unique_ptr<platform::testing::ScreenDriver> openInNavigation(
    ListScope& scope, std::shared_ptr<platform::ViewController> root) {
    return std::make_unique<platform::testing::ScreenDriver>(
        scope.platform, std::make_shared<MainNavigationController>(std::move(root)));
}

// A list screen's table as it shows.
inline platform::TableView& tableOf(platform::testing::ScreenDriver& app, platform::ViewController& list) {
    const auto table = app.findFirstIn<platform::TableView>(*list.view());
    if (!table) throw std::logic_error("the list's table does not show");
    return *table;
}

// The empty-list picture showing in a list screen, or null.
inline std::shared_ptr<platform::ImageView> emptyPictureOf(platform::testing::ScreenDriver& app,
                                                           platform::ViewController& list) {
    for (const auto& image : app.findAllIn<platform::ImageView>(*list.view())) {
        if (image->image().name() == "wuwangluo-touziliebiao") return image;
    }
    return nullptr;
}

inline int64_t nowMs() {
    return platform::Clock::nowMilliseconds();
}

// A claim row of the claim list as the server sends it, on sale since an hour.
inline platform::Value claimRow(int id, const std::string& name = "鲸选稳盈·12个月") {
    return platform::Value{{"id", id},
                           {"title", "稳盈 " + std::to_string(id)},
                           {"hasInvitationCode", "0"},
                           {"yieldRate", 9.6},
                           {"expires", 12},
                           {"expireUnit", 0},
                           {"investorNum", "40"},
                           {"issuePrice", "100000.00"},
                           {"minBidAmount", "100.00"},
                           {"residueValue", "55000.00"},
                           {"claimSn", "JJ" + std::to_string(id)},
                           {"type", "1"},
                           {"percent", 45},
                           {"effectiveTime", nowMs() - 3600 * 1000},
                           {"sysDate", std::to_string(nowMs())},
                           {"guaranteeMethod", 1},
                           {"isValidX", "1"},
                           {"assetSourceId", 2},
                           {"titleDisName", name},
                           {"titleName", "wenying"},
                           {"isNewComerTag", 0},
                           {"claimStatus", 0},
                           {"asMobileLogoUrl", ""}};
}

// A page of the claim list: the rows and the page count at the top level.
inline platform::FakeHttpClient::Answer claimPage(const std::vector<platform::Value>& rows, int totalPage) {
    platform::Value data = platform::Value::array();
    for (const auto& row : rows) data.push_back(row);
    return platform::FakeHttpClient::Answer::ok(platform::Value{
        {"success", 1},
        {"msg", ""},
        {"data", data},
        {"page", {{"totalPage", totalPage}}}}.dump());
}

// Rows with ids first, first + 1, ...
inline std::vector<platform::Value> claimRows(int first, int count) {
    std::vector<platform::Value> rows;
    for (int i = 0; i < count; ++i) rows.push_back(claimRow(first + i, "产品" + std::to_string(first + i)));
    return rows;
}

inline platform::FakeHttpClient::Answer json(const platform::Value& body) {
    return platform::FakeHttpClient::Answer::ok(body.dump());
}

// The page numbers the claim list asked for, in order.
inline std::vector<std::string> pagesAsked(platform::FakeHttpClient& http) {
    std::vector<std::string> pages;
    for (const auto& request : http.requestsTo(kClaimsPath))
        pages.push_back(request.field("pageNum").value_or("?"));
    return pages;
}

// The finger gestures of the lists: pull the content down from the top, or (once scrolled to
// the end) up past its end, and let go.
inline void pullDown(platform::testing::ScreenDriver& app, platform::ScrollView& list) {
    list.setContentOffset(list.minimumContentOffset());
    app.drag({187, 200}, {187, 450}, 10);
}
inline void pullUp(platform::testing::ScreenDriver& app, platform::ScrollView& list) {
    list.setContentOffset(list.maximumContentOffset());
    app.drag({187, 560}, {187, 200}, 10);
}

}  // namespace liststest
