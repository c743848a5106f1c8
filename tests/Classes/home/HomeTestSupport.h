#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Value.h"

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

}  // namespace hometest
