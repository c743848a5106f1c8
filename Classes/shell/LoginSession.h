#pragma once

#include "Platform/Foundation/Value.h"

// What an accepted login answer leaves in the user-defaults store, for the login and
// registration screens: `TradePassword` (from `isSetTradePassword`), `loginToken` (`token`),
// `kUserMobile` (`mobilePhone`), then `loginName` and `realName` unless the answer gives them
// as null. The values are stored as the answer gives them; a field the answer lacks (or gives
// as null, for the first three) removes its key.
class LoginSession {
public:
    LoginSession() = delete;

    // False, with nothing stored, when the answer's `msg` is not a dictionary.
    static bool storeLoginAnswer(platform::ValueRef answer);
};
