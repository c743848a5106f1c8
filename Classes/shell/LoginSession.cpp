#include "Classes/shell/LoginSession.h"

#include "Classes/shell/SessionKeys.h"
#include "Platform/Foundation/UserDefaults.h"

bool LoginSession::storeLoginAnswer(platform::ValueRef answer) {
    const platform::ValueRef msg = answer["msg"];
    if (!msg.isDictionary()) return false;
    auto& defaults = platform::UserDefaults::standard();
    // A missing or null value removes the key: the store holds no nulls.
    defaults.setObject(msg["isSetTradePassword"].copy(), SessionKey::TradePassword);
    defaults.setObject(msg["token"].copy(), SessionKey::loginToken);
    defaults.setObject(msg["mobilePhone"].copy(), SessionKey::kUserMobile);
    // The names stay as they were when the server has none to give.
    if (!msg["loginName"].isNull()) defaults.setObject(msg["loginName"].copy(), SessionKey::loginName);
    if (!msg["realName"].isNull()) defaults.setObject(msg["realName"].copy(), SessionKey::realName);
    return true;
}
