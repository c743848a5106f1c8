/*
 * Checks the Session helpers against the platform's test defaults. clearData removes the
 * login-session keys and keeps the anonymous token, gesture pattern, last-left day and version.
 * token() prefers any stored login token over the default one. storeLoginAnswer stores nothing
 * unless the answer's msg carries a non-blank token, and when it refuses it leaves a live session
 * and its gesture lock as they were. Each test or case opens its own PlatformTestScope before
 * touching the defaults.
 */
#include "Classes/session/Session.h"

#include <gtest/gtest.h>

#include "Classes/session/GestureStore.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Testing/PlatformTestScope.h"

using platform::Value;
using platform::testing::PlatformTestScope;

// Each string key is seeded with "<key>-value", so the token() check at the end can tell which
// stored value it returned.
TEST(SessionTest, ClearDataRemovesTheSessionAndKeepsTheRest) {
    PlatformTestScope scope;
    auto& defaults = scope.defaults();
    for (auto key :
         {SessionKey::loginToken, SessionKey::defauleToken, SessionKey::loginName, SessionKey::realName,
          SessionKey::kUserMobile, SessionKey::kGesturePwd, SessionKey::endTime, SessionKey::k_version}) {
        defaults.setObject(Value(std::string(key) + "-value"), key);
    }
    // TradePassword and setGesture are integer flags, so they are stored apart from the string
    // keys.
    defaults.setInteger(1, SessionKey::TradePassword);
    defaults.setInteger(1, SessionKey::setGesture);

    Session::clearData();

    for (auto gone : {SessionKey::TradePassword, SessionKey::loginToken, SessionKey::kUserMobile,
                      SessionKey::loginName, SessionKey::realName, SessionKey::setGesture}) {
        EXPECT_FALSE(defaults.objectForKey(gone)) << gone;
    }
    for (auto kept :
         {SessionKey::defauleToken, SessionKey::kGesturePwd, SessionKey::endTime, SessionKey::k_version}) {
        EXPECT_TRUE(defaults.objectForKey(kept)) << kept;
    }
    // Requests now carry the default token.
    EXPECT_EQ(Session::token(), "defauleToken-value");
}

TEST(SessionTest, CurrentTokenPrefersAnyStoredLoginToken) {
    PlatformTestScope scope;
    // With neither token stored, token() yields no value at all rather than an empty string.
    EXPECT_EQ(Session::token(), std::nullopt);
    scope.defaults().setObject("anon", SessionKey::defauleToken);
    EXPECT_EQ(Session::token(), "anon");
    scope.defaults().setObject("", SessionKey::loginToken);  // even an empty login token wins
    EXPECT_EQ(Session::token(), "");
}

TEST(SessionTest, ALoginAnswerWithoutAUsableTokenStoresNothing) {
    // Holds every field of a good answer except the token; each failing case adds one kind of
    // unusable token to it.
    const Value noToken{{"mobilePhone", "13800000001"}, {"isSetTradePassword", 1}, {"loginName", "jj"}};
    struct Case {
        const char* name;
        Value msg;
    };
    const Case cases[] = {
        {"no token", noToken},
        {"an empty token",
         [&] {
             Value m = noToken;
             m["token"] = "";
             return m;
         }()},
        {"a blank token",
         [&] {
             Value m = noToken;
             m["token"] = "  ";
             return m;
         }()},
        {"a null token",
         [&] {
             Value m = noToken;
             m["token"] = nullptr;
             return m;
         }()},
        {"an empty msg", Value::object()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh scope seeded with a different number, so storing any part of the
        // answer would show as a changed mobile().
        PlatformTestScope scope;
        scope.defaults().setObject("13900000000", SessionKey::kUserMobile);
        EXPECT_FALSE(Session::storeLoginAnswer(Value{{"success", 1}, {"msg", c.msg}}));
        EXPECT_FALSE(Session::isLoggedIn());
        EXPECT_EQ(Session::mobile(), "13900000000") << "nothing of the answer is stored";
        EXPECT_EQ(Session::loginName(), "");
    }
    // The same answer with a real token is stored whole, number included, which shows that the
    // cases above failed only on the token.
    PlatformTestScope scope;
    Value msg = noToken;
    msg["token"] = "T-1";
    EXPECT_TRUE(Session::storeLoginAnswer(Value{{"success", 1}, {"msg", msg}}));
    EXPECT_EQ(Session::token(), "T-1");
    EXPECT_EQ(Session::mobile(), "13800000001");
}

// An answer that cannot be stored ends nothing: the live session keeps its login, its number and
// its lock, which still covers the app and still opens to the user's own pattern.
TEST(SessionTest, ALoginAnswerWithoutATokenOverALiveSessionLeavesItAndItsLockWhole) {
    PlatformTestScope scope;
    auto& defaults = scope.defaults();
    defaults.setObject("T-live", SessionKey::loginToken);
    defaults.setObject("13800000001", SessionKey::kUserMobile);
    defaults.setInteger(1, SessionKey::TradePassword);
    // The pattern is set after the number is stored; the last check finds it again under that
    // number.
    ASSERT_TRUE(GestureStore::setCurrentPattern("14789"));
    GestureStore::switchLockOn();

    // A different user with an empty token and no trade password; had any of it been stored, the
    // checks below would see the new number or a cleared flag.
    const Value other{{"mobilePhone", "13900000000"}, {"isSetTradePassword", 0}, {"token", ""}};
    EXPECT_FALSE(Session::storeLoginAnswer(Value{{"success", 1}, {"msg", other}}));

    EXPECT_EQ(Session::loginToken(), "T-live");
    EXPECT_EQ(Session::mobile(), "13800000001");
    EXPECT_TRUE(Session::hasTradePassword());
    EXPECT_TRUE(GestureStore::isLockOn()) << "the lock's flag went with a session that stays";
    EXPECT_TRUE(GestureStore::matchesCurrentPattern("14789"));
    EXPECT_TRUE(GestureStore::patternFor("13800000001"));
}
