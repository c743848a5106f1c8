/*
 * Sets up unit tests of the app shell. A ShellScope gives each test a fresh platform through its
 * PlatformTestScope member, installs a fixed configuration (addresses, a test salt and ids for the
 * outside services) and registers the storyboard scenes. `envelope` turns a Value into a
 * FakeHttpClient answer that carries its serialized text.
 */
#pragma once

#include <memory>
#include <string>

#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/Testing/PlatformTestScope.h"

namespace shelltest {

// The same constant feeds apiBaseURL below, so a test that builds request addresses from kApiBase
// matches what the installed configuration holds.
inline constexpr const char* kApiBase = "https://api.test/app/";

// A fresh platform with the test configuration (fixed addresses, a test salt and the outside
// services' ids) and the app's scenes registered.
struct ShellScope {
    // Members are built before the constructor body runs, so the PlatformTestScope already exists
    // when the configuration is installed and the scenes are registered; both then belong to the
    // test's own platform.
    ShellScope() {
        platform::Config::install(std::make_shared<platform::Config>(
            platform::Config::fromJson(platform::Value{{"apiBaseURL", kApiBase},
                                                       {"webSiteURL", "https://www.test/"},
                                                       {"webPagesBaseURL", "https://m.test/"},
                                                       {"signingSalt", "ShellTestSalt0123456789"},
                                                       {"storeURL", "https://store.test/app/1"},
                                                       {"wechatAppId", "wx0123456789abcdef"},
                                                       {"weiboAppKey", "1234567890"},
                                                       {"qqAppId", "1100000001"},
                                                       {"analyticsAppKey", "0123456789abcdef01234567"},
                                                       {"pushAppKey", "0123456789abcdef01234567"},
                                                       {"updateCheckAppKey", "0123456789abcdef01234567"}})));
        registerStoryboardScenes();
    }

    // Destroyed with the ShellScope, it puts the previous platform objects back, the configuration
    // installed above included.
    platform::testing::PlatformTestScope platform;
};

// An answer in the platform's envelope.
inline platform::FakeHttpClient::Answer envelope(const platform::Value& body) {
    // Only serializes `body` with dump(); the caller writes the envelope's fields into the Value
    // itself.
    return platform::FakeHttpClient::Answer::ok(body.dump());
}

}  // namespace shelltest
