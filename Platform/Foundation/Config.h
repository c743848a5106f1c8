#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Platform/Foundation/Value.h"

namespace platform {

// A configuration that cannot be used: missing or unreadable file, not JSON, a required key
// missing or of the wrong kind. The message names the file (or origin) and the key.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program's settings, read once at start from a JSON file: server and web addresses, the
// signing salt, the extra trusted CA file, the store and hotline, and the outside services' ids
// and keys. Nothing of this is compiled into code.
//
// A program calls Config::loadAtStart(argc, argv) first thing; tests install their own with
// Config::install(std::make_shared<Config>(Config::fromJson(...))).
class Config {
public:
    // The JSON names of the typed settings (the Sandbox writes a file with them).
    static constexpr std::string_view kApiBaseURL = "apiBaseURL";
    static constexpr std::string_view kWebSiteURL = "webSiteURL";
    static constexpr std::string_view kWebPagesBaseURL = "webPagesBaseURL";
    static constexpr std::string_view kSigningSalt = "signingSalt";
    static constexpr std::string_view kCaFile = "caFile";
    static constexpr std::string_view kStoreLookupURL = "storeLookupURL";
    static constexpr std::string_view kStoreURL = "storeURL";
    static constexpr std::string_view kHotline = "hotline";
    // The file looked for next to the program when neither --config nor JJ_CONFIG names one.
    static constexpr std::string_view kDefaultFileName = "client-config.json";
    static constexpr const char* kEnvironmentVariable = "JJ_CONFIG";

    // Checks and takes the settings of a parsed JSON object. apiBaseURL, webSiteURL,
    // webPagesBaseURL and signingSalt are required (non-empty texts); the other typed keys
    // may be missing (empty). The three base addresses get a trailing "/" when they lack one.
    // Throws ConfigError naming `origin` and the key.
    static Config fromJson(const Value& json, const std::string& origin = "configuration");
    // Reads a file. A relative caFile is taken relative to the file's folder.
    // Throws ConfigError naming the path.
    static Config loadFile(const std::filesystem::path& path);
    // Where the configuration is: the value of "--config PATH" or "--config=PATH" among the
    // arguments, else the environment variable JJ_CONFIG, else client-config.json in the
    // folder of the running program.
    static std::filesystem::path locate(int argc, const char* const* argv);
    // locate(), loadFile() and install(): what a program calls once at start.
    static const Config& loadAtStart(int argc, const char* const* argv);

    // The process-wide configuration. Throws ConfigError when none was loaded or installed.
    static const Config& current();
    // The installed configuration, or nothing.
    static std::shared_ptr<const Config> currentShared();
    // Replaces the process-wide configuration (nullptr removes it).
    static void install(std::shared_ptr<const Config> config);

    // Typed settings. The base addresses end in "/".
    const std::string& apiBaseURL() const { return apiBaseURL_; }
    const std::string& webSiteURL() const { return webSiteURL_; }
    const std::string& webPagesBaseURL() const { return webPagesBaseURL_; }
    const std::string& signingSalt() const { return signingSalt_; }
    // A PEM file of certificates trusted in addition to the system store; empty for none.
    const std::string& caFile() const { return caFile_; }
    const std::string& storeLookupURL() const { return storeLookupURL_; }
    const std::string& storeURL() const { return storeURL_; }
    const std::string& hotline() const { return hotline_; }

    // Any other setting by its JSON name (wechatAppId, qqAppId, weiboAppKey, weiboRedirectURI,
    // analyticsAppKey, pushAppKey, updateCheckAppId, ...): a text as is, a number in its
    // decimal text, anything else (or missing) the empty text.
    std::string string(std::string_view key) const;
    // A setting read as a flag (true, a non-zero number, or a text such as "YES" / "true").
    bool flag(std::string_view key) const;
    // The whole file as read.
    const Value& json() const { return json_; }

private:
    Value json_;
    std::string apiBaseURL_;
    std::string webSiteURL_;
    std::string webPagesBaseURL_;
    std::string signingSalt_;
    std::string caFile_;
    std::string storeLookupURL_;
    std::string storeURL_;
    std::string hotline_;
};

}  // namespace platform
