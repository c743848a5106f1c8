/*
 * Finds the settings file, reads and checks it, and keeps one immutable Config for the whole
 * process. The path runs locate(), then loadFile(), which parses the JSON and hands it to
 * fromJson() to check the typed keys, then install() into a process slot that current() reads. The
 * slot starts empty, so current() throws until a program has loaded a file or a test has installed
 * a Config.
 */
#include "Platform/Foundation/Config.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Platform/Foundation/ProcessSlot.h"

namespace platform {

namespace {

// No default: a program loads its configuration at start, a test installs one.
detail::ProcessSlot<const Config>& configSlot() {
    // A function-local static is built on the first call, so any order of static initialisation
    // finds the slot ready.
    static detail::ProcessSlot<const Config> instance;
    return instance;
}

// Reads a text setting: missing is empty, anything but a text is an error.
std::string textSetting(const Value& json, std::string_view key, const std::string& origin, bool required) {
    ValueRef value = ValueRef(json)[key];
    // A key written as JSON null counts as missing, so an optional key may be null.
    if (value.isMissing() || value.isNull()) {
        if (required) throw ConfigError(origin + ": the setting \"" + std::string(key) + "\" is missing");
        return {};
    }
    if (!value.isString()) {
        throw ConfigError(origin + ": the setting \"" + std::string(key) + "\" must be a text");
    }
    std::string text = value.text();
    // Only required keys refuse the empty text; an optional key may be written as "".
    if (required && text.empty()) {
        throw ConfigError(origin + ": the setting \"" + std::string(key) + "\" is empty");
    }
    return text;
}

std::string withTrailingSlash(std::string address) {
    // "host/api" becomes "host/api/"; an empty text stays empty.
    if (!address.empty() && address.back() != '/') address.push_back('/');
    return address;
}

std::filesystem::path runningProgramFolder(int argc, const char* const* argv) {
    std::error_code error;
    // /proc/self/exe names the running binary on Linux. When it cannot be read, argv[0] is made
    // absolute against the working folder. If both fail, the path is empty and the default file
    // name is left relative to the working folder.
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error && argc > 0 && argv[0] != nullptr) {
        program = std::filesystem::absolute(argv[0], error);
    }
    return program.parent_path();
}

}  // namespace

Config Config::fromJson(const Value& json, const std::string& origin) {
    if (!json.is_object()) throw ConfigError(origin + ": the configuration must be a JSON object");
    Config config;
    // The whole object is kept so that string() and flag() can read keys that have no typed field.
    config.json_ = json;
    config.apiBaseURL_ = withTrailingSlash(textSetting(json, kApiBaseURL, origin, true));
    config.webSiteURL_ = withTrailingSlash(textSetting(json, kWebSiteURL, origin, true));
    config.webPagesBaseURL_ = withTrailingSlash(textSetting(json, kWebPagesBaseURL, origin, true));
    config.signingSalt_ = textSetting(json, kSigningSalt, origin, true);
    config.caFile_ = textSetting(json, kCaFile, origin, false);
    config.storeLookupURL_ = textSetting(json, kStoreLookupURL, origin, false);
    config.storeURL_ = textSetting(json, kStoreURL, origin, false);
    config.hotline_ = textSetting(json, kHotline, origin, false);
    return config;
}

Config Config::loadFile(const std::filesystem::path& path) {
    const std::string origin = "configuration file " + path.string();
    // Binary mode passes the bytes to the JSON reader unchanged.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ConfigError(origin + " cannot be opened (missing or unreadable)");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) throw ConfigError(origin + " cannot be read");
    const std::string text = bytes.str();
    // The platform's one JSON reading, so that a file nested too deeply is refused as well.
    std::optional<Value> json = parseJsonContainer(text);
    if (!json) throw ConfigError(origin + " is not valid JSON (or is nested too deeply)");
    Config config = fromJson(*json, origin);
    // A file at /etc/app/client-config.json with caFile "certs/ca.pem" gives
    // /etc/app/certs/ca.pem; lexically_normal folds any "..". A path given with no folder has an
    // empty parent, so the CA file stays relative to the working folder.
    if (!config.caFile_.empty() && std::filesystem::path(config.caFile_).is_relative()) {
        config.caFile_ = (path.parent_path() / config.caFile_).lexically_normal().string();
    }
    return config;
}

std::filesystem::path Config::locate(int argc, const char* const* argv) {
    constexpr std::string_view kOption = "--config";
    // The scan starts at 1 to skip the program name, and the first --config found wins.
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr) continue;
        const std::string_view argument = argv[i];
        if (argument == kOption) {
            // A trailing or empty --config throws instead of falling back to the environment.
            if (i + 1 >= argc || argv[i + 1] == nullptr || *argv[i + 1] == '\0') {
                throw ConfigError("the option --config needs a file path");
            }
            return argv[i + 1];
        }
        // The '=' check keeps an argument such as "--configure" from matching.
        if (argument.starts_with(kOption) && argument.size() > kOption.size() &&
            argument[kOption.size()] == '=') {
            const std::string_view value = argument.substr(kOption.size() + 1);
            if (value.empty()) throw ConfigError("the option --config needs a file path");
            return std::filesystem::path(value);
        }
    }
    // An empty JJ_CONFIG counts as unset.
    if (const char* fromEnvironment = std::getenv(kEnvironmentVariable);
        fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    return runningProgramFolder(argc, argv) / kDefaultFileName;
}

const Config& Config::loadAtStart(int argc, const char* const* argv) {
    // A failing locate or load throws before install(), so the configuration installed earlier
    // stays in place.
    install(std::make_shared<const Config>(loadFile(locate(argc, argv))));
    return current();
}

const Config& Config::current() {
    auto config = currentShared();
    if (!config) throw ConfigError("no configuration has been loaded");
    // The slot keeps the object alive until the next install(), which only programs at start
    // and tests between cases do.
    return *config;
}

std::shared_ptr<const Config> Config::currentShared() {
    return configSlot().installed();
}

void Config::install(std::shared_ptr<const Config> config) {
    configSlot().exchange(std::move(config));
}

std::string Config::string(std::string_view key) const {
    ValueRef value = ValueRef(json_)[key];
    // Numbers come back as text; booleans, objects, arrays and missing keys give the empty text.
    if (value.isString() || value.isNumber()) return value.stringValue();
    return {};
}

bool Config::flag(std::string_view key) const {
    return ValueRef(json_)[key].boolValue();
}

}  // namespace platform
