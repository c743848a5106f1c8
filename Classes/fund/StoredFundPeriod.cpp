#include "Classes/fund/StoredFundPeriod.h"

#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/UserDefaults.h"

StoredFundPeriod StoredFundPeriod::read() {
    const auto& defaults = platform::UserDefaults::standard();
    return {defaults.stringForKey(SessionKey::productId), defaults.stringForKey(SessionKey::periodNo)};
}
