/*
 * Exercises Config in four ways: loading a JSON file into typed accessors and generic string and
 * flag lookups, the messages ConfigError carries, how locate picks a path from the arguments or
 * the JJ_CONFIG variable, and the process-wide instance set by install and read by current.
 * Helpers build a minimal settings object, write text to a file in the test home, and turn a
 * thrown ConfigError into its message.
 */
#include "Platform/Foundation/Config.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "Platform/Testing/PlatformTestScope.h"

using platform::Config;
using platform::ConfigError;
using platform::Value;
using platform::testing::PlatformTestScope;

namespace {

// apiBaseURL lacks a trailing slash here, so the load test can check that one is added.
Value minimalSettings() {
    return Value{{"apiBaseURL", "https://127.0.0.1:8443/api"},
                 {"webSiteURL", "https://127.0.0.1:8443/"},
                 {"webPagesBaseURL", "https://127.0.0.1:8443/m/"},
                 {"signingSalt", "salt0123"}};
}

// The temporary ofstream is flushed and closed at the end of the statement, so the file is
// complete by the time the path is returned.
std::filesystem::path writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
    return path;
}

// Runs `call` and returns the ConfigError message it threw ("" when it threw nothing).
template <class Call>
std::string errorOf(Call call) {
    // Any exception other than ConfigError propagates and fails the test.
    try {
        call();
    } catch (const ConfigError& error) {
        return error.what();
    }
    return "";
}

}  // namespace

TEST(ConfigTest, ReadsTypedAndGenericSettingsFromAFile) {
    PlatformTestScope scope;
    Value settings = minimalSettings();
    settings["caFile"] = "sandbox-ca.pem";
    settings["hotline"] = "400-000-0000";
    settings["wechatAppId"] = "wx0000";
    // A number stored under a generic key is read back by string() as its decimal text.
    settings["qqAppId"] = 1104000000;
    settings["debugLog"] = true;
    const auto path = writeFile(scope.home() / "client-config.json", settings.dump());

    const Config config = Config::loadFile(path);
    EXPECT_EQ(config.apiBaseURL(), "https://127.0.0.1:8443/api/");  // the trailing "/" is added
    EXPECT_EQ(config.webSiteURL(), "https://127.0.0.1:8443/");
    EXPECT_EQ(config.signingSalt(), "salt0123");
    // caFile is given as a relative name, and the result is it joined to the config file's folder,
    // here the test home.
    EXPECT_EQ(config.caFile(), (scope.home() / "sandbox-ca.pem").string());  // relative to the file
    EXPECT_EQ(config.hotline(), "400-000-0000");
    // A setting absent from the file reads as empty text rather than throwing.
    EXPECT_EQ(config.storeURL(), "");
    EXPECT_EQ(config.string("wechatAppId"), "wx0000");
    EXPECT_EQ(config.string("qqAppId"), "1104000000");
    EXPECT_EQ(config.string("weiboAppKey"), "");
    EXPECT_TRUE(config.flag("debugLog"));
}

TEST(ConfigTest, ErrorsNameTheFileAndTheSetting) {
    PlatformTestScope scope;
    const auto missing = scope.home() / "nowhere.json";
    // The missing-file error must contain the full path.
    EXPECT_NE(errorOf([&] { Config::loadFile(missing); }).find(missing.string()), std::string::npos);

    const auto broken = writeFile(scope.home() / "broken.json", "{\"apiBaseURL\": ");
    EXPECT_NE(errorOf([&] { Config::loadFile(broken); }).find("broken.json is not valid JSON"),
              std::string::npos);

    Value noSalt = minimalSettings();
    noSalt.erase("signingSalt");
    const auto incomplete = writeFile(scope.home() / "incomplete.json", noSalt.dump());
    const std::string message = errorOf([&] { Config::loadFile(incomplete); });
    EXPECT_NE(message.find("incomplete.json"), std::string::npos);
    EXPECT_NE(message.find("\"signingSalt\" is missing"), std::string::npos);

    Value wrongKind = minimalSettings();
    wrongKind["apiBaseURL"] = 5;
    // fromJson checks the kind of each value without any file being involved.
    EXPECT_NE(errorOf([&] { Config::fromJson(wrongKind); }).find("\"apiBaseURL\" must be a text"),
              std::string::npos);
}

TEST(ConfigTest, LocatesTheFileByOptionThenEnvironmentThenNextToTheProgram) {
    PlatformTestScope scope;
    const char* withOption[] = {"client", "--config", "/etc/a.json"};
    const char* withEquals[] = {"client", "--config=/etc/b.json"};
    const char* plain[] = {"client"};
    const char* dangling[] = {"client", "--config"};

    ::setenv("JJ_CONFIG", "/etc/env.json", 1);
    // JJ_CONFIG is set here, yet --config, either spaced or with "=", wins over it. Only the plain
    // call falls back to the variable.
    EXPECT_EQ(Config::locate(3, withOption), "/etc/a.json");
    EXPECT_EQ(Config::locate(2, withEquals), "/etc/b.json");
    EXPECT_EQ(Config::locate(1, plain), "/etc/env.json");
    ::unsetenv("JJ_CONFIG");
    // With neither the option nor the variable, the result is an absolute path ending in
    // client-config.json.
    EXPECT_EQ(Config::locate(1, plain).filename(), "client-config.json");
    EXPECT_TRUE(Config::locate(1, plain).is_absolute());
    // A trailing --config with no value throws instead of falling through to the next source.
    EXPECT_NE(errorOf([&] { Config::locate(2, dangling); }), "");
}

TEST(ConfigTest, CurrentIsAClearErrorUntilOneIsInstalled) {
    PlatformTestScope scope;
    // install(nullptr) clears any instance an earlier test left, so current() must throw until one
    // is installed again.
    Config::install(nullptr);
    EXPECT_NE(errorOf([] { Config::current(); }), "");
    Config::install(std::make_shared<Config>(Config::fromJson(minimalSettings())));
    EXPECT_EQ(Config::current().webPagesBaseURL(), "https://127.0.0.1:8443/m/");
}
