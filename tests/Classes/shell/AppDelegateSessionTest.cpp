#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "AppDelegateTestSupport.h"
#include "Classes/shell/SessionKeys.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/Foundation/Sandbox.h"

using platform::Value;

namespace {

const std::string_view kAllKeys[] = {
    SessionKey::loginToken,  SessionKey::defauleToken,
    SessionKey::kUserMobile, SessionKey::loginName,
    SessionKey::realName,    SessionKey::TradePassword,
    SessionKey::setGesture,  SessionKey::kGesturePwd,
    SessionKey::endTime,     SessionKey::last_background_time,
    SessionKey::k_version,   SessionKey::homeListBanner,
    SessionKey::productId,   SessionKey::periodNo,
};

std::filesystem::path gestureFile() {
    return platform::Sandbox::cachesDirectory() / "UserGesture.plist";
}

}  // namespace

TEST(AppDelegateSessionTest, ClearDataRemovesExactlyTheLoginSession) {
    shelltest::ShellScope scope;
    auto& defaults = scope.platform.defaults();
    for (auto key : kAllKeys) defaults.setObject(Value(std::string(key)), key);
    defaults.setObject(Value("other package's value"), "MJRefreshHeaderLastUpdatedTimeKey");

    AppDelegate::clearData();

    const std::string_view removed[] = {SessionKey::TradePassword, SessionKey::loginToken,
                                        SessionKey::kUserMobile,   SessionKey::loginName,
                                        SessionKey::realName,      SessionKey::setGesture};
    for (auto key : kAllKeys) {
        const bool gone = std::find(std::begin(removed), std::end(removed), key) != std::end(removed);
        EXPECT_EQ(!defaults.objectForKey(key), gone) << key;
    }
    EXPECT_TRUE(defaults.objectForKey("MJRefreshHeaderLastUpdatedTimeKey"));
    EXPECT_EQ(currentSessionToken(), "defauleToken");
}

TEST(AppDelegateSessionTest, ForgettingTheGestureRemovesTheUsersFirstEntryAndSwitchesTheLockOff) {
    shelltest::ShellScope scope;
    auto& defaults = scope.platform.defaults();
    defaults.setObject(Value("13800000001"), SessionKey::kUserMobile);
    defaults.setObject(Value("hash-a"), SessionKey::kGesturePwd);
    defaults.setInteger(1, SessionKey::setGesture);
    const Value entries = Value::array({Value{{"13900000009", "hash-x"}}, Value{{"13800000001", ""}},
                                        Value{{"13800000001", "hash-a"}}, Value{{"13800000001", "hash-b"}}});
    ASSERT_TRUE(platform::writePropertyListFile(gestureFile(), entries));

    AppDelegate::clearGesturePwd();

    const auto left = platform::readPropertyListFile(gestureFile());
    ASSERT_TRUE(left);
    EXPECT_EQ(*left, Value::array({Value{{"13900000009", "hash-x"}}, Value{{"13800000001", ""}},
                                   Value{{"13800000001", "hash-b"}}}));
    EXPECT_EQ(defaults.stringForKey(SessionKey::kGesturePwd), "");
    EXPECT_FALSE(defaults.boolForKey(SessionKey::setGesture));
    EXPECT_TRUE(defaults.objectForKey(SessionKey::setGesture));  // the number 0, not a removal
}

TEST(AppDelegateSessionTest, ForgettingTheGestureChangesNothingWithoutAUserAFileOrAnEntry) {
    struct Case {
        const char* name;
        bool mobile;
        bool file;
    };
    for (const Case c :
         {Case{"no mobile", false, true}, Case{"no file", true, false}, Case{"no entry", true, true}}) {
        shelltest::ShellScope scope;
        auto& defaults = scope.platform.defaults();
        if (c.mobile)
            defaults.setObject(Value(c.file ? "13700000000" : "13800000001"), SessionKey::kUserMobile);
        defaults.setObject(Value("hash-a"), SessionKey::kGesturePwd);
        defaults.setInteger(1, SessionKey::setGesture);
        const Value entries = Value::array({Value{{"13800000001", "hash-a"}}});
        if (c.file) {
            ASSERT_TRUE(platform::writePropertyListFile(gestureFile(), entries));
        }

        AppDelegate::clearGesturePwd();

        EXPECT_EQ(defaults.stringForKey(SessionKey::kGesturePwd), "hash-a") << c.name;
        EXPECT_TRUE(defaults.boolForKey(SessionKey::setGesture)) << c.name;
        if (c.file) {
            EXPECT_EQ(platform::readPropertyListFile(gestureFile()), entries) << c.name;
        }
    }
}
