/*
 * Checks the AppDelegate's static session helpers. Given every session key and one key it does not
 * own, clearData removes exactly the six login keys, after which the default token is the current
 * one. clearGesturePwd drops the pattern stored for the logged-in number, empties the stored
 * pattern key and turns the lock flag off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "AppDelegateTestSupport.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"

using platform::Value;

namespace {

// Each key is stored with its own name as value, so token() after clearing returns the default
// token key's name.
const std::string_view kAllKeys[] = {
    SessionKey::loginToken,  SessionKey::defauleToken,
    SessionKey::kUserMobile, SessionKey::loginName,
    SessionKey::realName,    SessionKey::TradePassword,
    SessionKey::setGesture,  SessionKey::kGesturePwd,
    SessionKey::endTime,     SessionKey::last_background_time,
    SessionKey::k_version,   SessionKey::homeListBanner,
    SessionKey::productId,   SessionKey::periodNo,
};

}  // namespace

TEST(AppDelegateSessionTest, ClearDataRemovesExactlyTheLoginSession) {
    shelltest::ShellScope scope;
    auto& defaults = scope.platform.defaults();
    for (auto key : kAllKeys) defaults.setObject(Value(std::string(key)), key);
    // A key the session does not own, which clearing must leave alone.
    defaults.setObject(Value("other package's value"), "MJRefreshHeaderLastUpdatedTimeKey");

    AppDelegate::clearData();

    const std::string_view removed[] = {SessionKey::TradePassword, SessionKey::loginToken,
                                        SessionKey::kUserMobile,   SessionKey::loginName,
                                        SessionKey::realName,      SessionKey::setGesture};
    for (auto key : kAllKeys) {
        const bool gone = std::find(std::begin(removed), std::end(removed), key) != std::end(removed);
        // A key is absent after clearing exactly when it is listed in removed.
        EXPECT_EQ(!defaults.objectForKey(key), gone) << key;
    }
    EXPECT_TRUE(defaults.objectForKey("MJRefreshHeaderLastUpdatedTimeKey"));
    EXPECT_EQ(Session::token(), "defauleToken");
}

TEST(AppDelegateSessionTest, ForgettingTheGestureDropsTheUsersEntryAndSwitchesTheLockOff) {
    shelltest::ShellScope scope;
    auto& defaults = scope.platform.defaults();
    defaults.setObject(Value("login-1"), SessionKey::loginToken);
    defaults.setObject(Value("13800000001"), SessionKey::kUserMobile);
    ASSERT_TRUE(GestureStore::setCurrentPattern("14789"));
    defaults.setInteger(1, SessionKey::setGesture);

    AppDelegate::clearGesturePwd();

    EXPECT_FALSE(GestureStore::patternFor("13800000001"));
    EXPECT_EQ(defaults.stringForKey(SessionKey::kGesturePwd), "");
    EXPECT_FALSE(defaults.boolForKey(SessionKey::setGesture));
}
