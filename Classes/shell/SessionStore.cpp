/*
 * Removes the logged-in user's keys from the standard user defaults one by one; unlisted keys such
 * as defauleToken remain.
 */
#include "Classes/shell/SessionStore.h"

#include "Classes/shell/SessionKeys.h"
#include "Platform/Foundation/UserDefaults.h"

void SessionStore::clearData() {
    auto& defaults = platform::UserDefaults::standard();
    for (auto key : {SessionKey::TradePassword, SessionKey::loginToken, SessionKey::kUserMobile,
                     SessionKey::loginName, SessionKey::realName, SessionKey::setGesture}) {
        defaults.removeObjectForKey(key);
    }
}
