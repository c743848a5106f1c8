#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/home/HomeListCell.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/TableView.h"

namespace hometest {

inline constexpr const char* kApiBase = "https://api.test/app/";

inline void installConfig() {
    platform::Config::install(std::make_shared<platform::Config>(
        platform::Config::fromJson(platform::Value{{"apiBaseURL", kApiBase},
                                                   {"webSiteURL", "https://www.test/"},
                                                   {"webPagesBaseURL", "https://m.test/"},
                                                   {"signingSalt", "TestSalt0123456789"}})));
}

// One floor row as the server sends it.
inline platform::Value floorRow(const std::string& name, int productType, int floorType, int productId = 1001,
                                const std::string& description = "") {
    return platform::Value{{"id", productId},
                           {"floorName", name},
                           {"floorType", floorType},
                           {"iconUrl", "https://img.test/" + name + ".png"},
                           {"productId", productId},
                           {"productName", name + "产品"},
                           {"productType", productType},
                           {"yieldRate", "8.5"},
                           {"yieldRateCN", "8.5"},
                           {"duration", 30},
                           {"durationUnit", 1},
                           {"description", description}};
}

// The body of an accepted floor answer holding the rows.
inline std::string floorAnswer(const std::vector<platform::Value>& rows) {
    platform::Value data = platform::Value::array();
    for (const auto& row : rows) data.push_back(row);
    return platform::Value{{"success", 1}, {"msg", {{"passed", 0}, {"data", data}}}}.dump();
}

// A banner answer with one banner per name.
inline std::string bannerAnswer(const std::vector<std::string>& names) {
    platform::Value list = platform::Value::array();
    for (const auto& name : names) {
        list.push_back({{"bannerImg", {{"url", "https://img.test/" + name + ".png"}}},
                        {"url", "https://m.test/activity/" + name + ".htm"},
                        {"name", name}});
    }
    return platform::Value{{"success", 1}, {"msg", list}}.dump();
}

// The floors the home page shows, top to bottom, as their cells title them (each scrolled into
// view to be read; the table is left where it was).
inline std::vector<std::string> floorNames(platform::testing::ScreenDriver& app) {
    std::vector<std::string> names;
    const auto table = app.findFirst<platform::TableView>();
    if (!table) return names;
    const platform::Point offset = table->contentOffset();
    for (int64_t section = 0; section < table->numberOfSections(); ++section) {
        table->scrollToRowAtIndexPath({section, 0}, platform::TableViewScrollPosition::Top, false);
        const auto cell = std::dynamic_pointer_cast<HomeListCell>(table->cellForRowAtIndexPath({section, 0}));
        names.push_back(cell ? cell->title->text() : "(not shown)");
    }
    table->setContentOffset(offset, false);
    return names;
}

// How many floors the home page shows: a section each.
inline int64_t floorCount(platform::testing::ScreenDriver& app) {
    const auto table = app.findFirst<platform::TableView>();
    return table ? table->numberOfSections() : 0;
}

}  // namespace hometest
