#pragma once

#include <memory>
#include <string>

#include "Platform/Foundation/Config.h"

namespace testsupport {

// A configuration whose three platform addresses sit on different hosts and ports, so tests
// can tell "one of ours" from "someone else's" by host and port alone.
inline constexpr const char* kApiBase = "https://api.jj.test/api/";
inline constexpr const char* kSiteBase = "https://www.jj.test/";
inline constexpr const char* kPagesBase = "https://m.jj.test:8443/m/";
inline const std::string kHostsTestSalt(128, 's');

inline void installPlatformHostsConfig() {
    platform::Config::install(std::make_shared<platform::Config>(
        platform::Config::fromJson(platform::Value{{"apiBaseURL", kApiBase},
                                                   {"webSiteURL", kSiteBase},
                                                   {"webPagesBaseURL", kPagesBase},
                                                   {"signingSalt", kHostsTestSalt},
                                                   {"charityShopURL", "https://shop.example.com/jjk"},
                                                   {"weiboPageURL", "https://weibo.example.com/jjk#p"}})));
}

}  // namespace testsupport
