#pragma once

// The operations that change several session keys at once.
class SessionStore {
public:
    SessionStore() = delete;

    // Local logout: removes `TradePassword`, `loginToken`, `kUserMobile`, `loginName`,
    // `realName` and `setGesture`, in that order. The gesture pattern, the default token and
    // the app-state keys stay.
    static void clearData();
};
