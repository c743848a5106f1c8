#pragma once

#include <optional>
#include <string>

#include "Platform/Foundation/Value.h"

// The logged-in user's session as the app keeps it: in the standard user-defaults store under
// the keys of SessionKeys.h, with the texts and value kinds the store has always held (so that
// a session stored by an earlier run reads the same). The network layer and the screens ask
// here rather than reading those keys themselves.
class Session {
public:
    Session() = delete;

    // Logged in: a login token is stored (whatever its text, the empty text included).
    static bool isLoggedIn();

    // The logged-in user's token (`loginToken`), as text; none when no one is logged in.
    static std::optional<std::string> loginToken();

    // The token every request carries: the value under `loginToken` when one is stored, else
    // the value under `defauleToken`, else none.
    static std::optional<std::string> token();

    // The token the server hands out before a login (`defauleToken`), as stored.
    static std::optional<platform::Value> defaultToken();
    static void setDefaultToken(const platform::Value& token);

    // The logged-in user's mobile number (`kUserMobile`); "" when none is stored.
    static std::string mobile();
    static void setMobile(const std::string& mobile);

    // What the server calls the user (`loginName`, `realName`); "" when none is stored.
    static std::string loginName();
    static std::string realName();
    // The nickname the user just set; the real name as the account information gives it.
    static void setLoginName(const std::string& loginName);
    static void setRealName(const std::string& realName);

    // Whether the server said the user has a trade password (`TradePassword`).
    static bool hasTradePassword();
    // The user has just set the first trade password: stored as the server's flag would be (1).
    static void noteTradePasswordSet();
    // The account information's `hasTradePwd`, kept as the text the answer reads as.
    static void storeTradePasswordFlag(const std::string& hasTradePwd);

    // What an accepted login answer leaves in the store. A live session (a login token stored)
    // ends first, as clearData() ends it; then `TradePassword` (from
    // `isSetTradePassword`), `loginToken` (`token`), `kUserMobile` (`mobilePhone`), then
    // `loginName` and `realName` unless the answer gives them as null. The values are stored as
    // the answer gives them; a field the answer lacks (or gives as null, for the first three)
    // removes its key. False, with nothing stored, when the answer's `msg` is not a dictionary
    // or holds no token (missing, not a text, or blank): such an answer logs nobody in.
    static bool storeLoginAnswer(platform::ValueRef answer);

    // Local logout: removes `TradePassword`, `loginToken`, `kUserMobile`, `loginName`,
    // `realName` and `setGesture`, in that order. The gesture pattern, the default token and
    // the app-state keys stay.
    static void clearData();
};
