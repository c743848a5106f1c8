/*
 * Helpers for the network tests: one installs a test configuration with fixed addresses and a test
 * salt, merged with caller settings; the other turns the progress HUD's current item into one
 * short string, so a test can compare it with the text it expects.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Config.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/ProgressHUD.h"

namespace nettest {

inline constexpr const char* kApiBase = "https://api.test/app/";
inline constexpr const char* kWebSite = "https://www.test/";

// The test configuration: fixed addresses and a test salt, and `extra` settings besides.
inline void installConfig(const platform::Value& extra = platform::Value::object()) {
    platform::Value settings{{"apiBaseURL", kApiBase},
                             {"webSiteURL", kWebSite},
                             {"webPagesBaseURL", "https://m.test/"},
                             {"signingSalt", "TestSalt0123456789"}};
    settings.update(extra);
    platform::Config::install(std::make_shared<platform::Config>(platform::Config::fromJson(settings)));
}

// What the HUD shows now, as "spinner:<status>" / "error:<status>" / "" for nothing.
inline std::string hudShowing() {
    const auto* item = platform::ProgressHUD::current();
    // With no current item the result is "", so nothing showing compares equal to an empty
    // expectation.
    if (!item) return "";
    switch (item->kind) {
        case platform::ProgressHUD::Kind::Spinner:
            return "spinner:" + item->status;
        case platform::ProgressHUD::Kind::Error:
            return "error:" + item->status;
        case platform::ProgressHUD::Kind::Success:
            // Success and info items get prefixes of their own as well, so they never read as
            // empty.
            return "success:" + item->status;
        case platform::ProgressHUD::Kind::Info:
            return "info:" + item->status;
    }
    // Reached only when the kind matches none of the four cases.
    return "";
}

}  // namespace nettest
