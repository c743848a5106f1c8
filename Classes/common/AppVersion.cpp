/*
 * Reports the app's version and keeps the last launched version in the user defaults, so that the
 * first launch after an install or an update can be told apart.
 */
#include "Classes/common/AppVersion.h"

#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/UserDefaults.h"

namespace {

// The version this build reports when the configuration names none.
constexpr const char* kBuiltInVersion = "1.0.0";

}  // namespace

std::string appShortVersion() {
    const auto config = platform::Config::currentShared();
    const auto configured = config ? config->string("appVersion") : std::string();
    // A missing configuration and an empty setting both fall back to 1.0.0.
    return configured.empty() ? kBuiltInVersion : configured;
}

bool checkFirstLaunchOfVersion() {
    auto& defaults = platform::UserDefaults::standard();
    const auto version = appShortVersion();
    const auto stored = defaults.objectForKey(SessionKey::k_version);
    // Only an exact text match with the stored version counts as already seen.
    if (stored && platform::ValueRef(*stored).text() == version) return false;
    defaults.setObject(platform::Value(version), SessionKey::k_version);
    return true;
}
