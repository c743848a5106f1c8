/*
 * Reads and writes the fund period pair in the standard user defaults, under the session keys
 * productId and periodNo, each stored as a text Value.
 */
#include "Classes/fund/StoredFundPeriod.h"

#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/UserDefaults.h"

StoredFundPeriod StoredFundPeriod::read() {
    const auto& defaults = platform::UserDefaults::standard();
    return {defaults.stringForKey(SessionKey::productId), defaults.stringForKey(SessionKey::periodNo)};
}

void StoredFundPeriod::store() const {
    auto& defaults = platform::UserDefaults::standard();
    defaults.setObject(platform::Value(productId), SessionKey::productId);
    defaults.setObject(platform::Value(periodNo), SessionKey::periodNo);
}
