/*
 * Reads the login token and falls back to the default token; the key's presence, not its text,
 * decides which one is used.
 */
#include "Classes/shell/SessionKeys.h"

#include "Platform/Foundation/UserDefaults.h"

std::optional<std::string> currentSessionToken() {
    auto& defaults = platform::UserDefaults::standard();
    for (auto key : {SessionKey::loginToken, SessionKey::defauleToken}) {
        if (auto value = defaults.objectForKey(key)) return platform::ValueRef(*value).stringValue();
    }
    return std::nullopt;
}
