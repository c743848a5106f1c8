#include "Classes/session/Session.h"

#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/UserDefaults.h"

using platform::UserDefaults;

bool Session::isLoggedIn() {
    return UserDefaults::standard().objectForKey(SessionKey::loginToken).has_value();
}

std::optional<std::string> Session::loginToken() {
    if (auto value = UserDefaults::standard().objectForKey(SessionKey::loginToken))
        return platform::ValueRef(*value).stringValue();
    return std::nullopt;
}

std::optional<std::string> Session::token() {
    auto& defaults = UserDefaults::standard();
    for (auto key : {SessionKey::loginToken, SessionKey::defauleToken}) {
        if (auto value = defaults.objectForKey(key)) return platform::ValueRef(*value).stringValue();
    }
    return std::nullopt;
}

std::optional<platform::Value> Session::defaultToken() {
    return UserDefaults::standard().objectForKey(SessionKey::defauleToken);
}

void Session::setDefaultToken(const platform::Value& token) {
    UserDefaults::standard().setObject(token, SessionKey::defauleToken);
}

std::string Session::mobile() {
    return UserDefaults::standard().stringForKey(SessionKey::kUserMobile);
}

void Session::setMobile(const std::string& mobile) {
    UserDefaults::standard().setObject(platform::Value(mobile), SessionKey::kUserMobile);
}

std::string Session::loginName() {
    return UserDefaults::standard().stringForKey(SessionKey::loginName);
}

std::string Session::realName() {
    return UserDefaults::standard().stringForKey(SessionKey::realName);
}

void Session::setLoginName(const std::string& loginName) {
    UserDefaults::standard().setObject(platform::Value(loginName), SessionKey::loginName);
}

void Session::setRealName(const std::string& realName) {
    UserDefaults::standard().setObject(platform::Value(realName), SessionKey::realName);
}

bool Session::hasTradePassword() {
    return UserDefaults::standard().boolForKey(SessionKey::TradePassword);
}

void Session::noteTradePasswordSet() {
    UserDefaults::standard().setObject(platform::Value(1), SessionKey::TradePassword);
}

void Session::storeTradePasswordFlag(const std::string& hasTradePwd) {
    UserDefaults::standard().setObject(platform::Value(hasTradePwd), SessionKey::TradePassword);
}

bool Session::storeLoginAnswer(platform::ValueRef answer) {
    const platform::ValueRef msg = answer["msg"];
    if (!msg.isDictionary()) return false;
    // Without a token nothing that follows could act as the user, so nothing is stored.
    if (!platform::isTrueString(msg["token"])) return false;
    // One session at a time: a login stored over a live one ends it first, as a log-out does,
    // so that none of the earlier user's keys (their lock among them) carries over.
    if (isLoggedIn()) clearData();
    auto& defaults = UserDefaults::standard();
    // A missing or null value removes the key: the store holds no nulls.
    defaults.setObject(msg["isSetTradePassword"].copy(), SessionKey::TradePassword);
    defaults.setObject(msg["token"].copy(), SessionKey::loginToken);
    defaults.setObject(msg["mobilePhone"].copy(), SessionKey::kUserMobile);
    // The names stay as they were when the server has none to give.
    if (!msg["loginName"].isNull()) defaults.setObject(msg["loginName"].copy(), SessionKey::loginName);
    if (!msg["realName"].isNull()) defaults.setObject(msg["realName"].copy(), SessionKey::realName);
    return true;
}

void Session::clearData() {
    auto& defaults = UserDefaults::standard();
    for (auto key : {SessionKey::TradePassword, SessionKey::loginToken, SessionKey::kUserMobile,
                     SessionKey::loginName, SessionKey::realName, SessionKey::setGesture}) {
        defaults.removeObjectForKey(key);
    }
}
