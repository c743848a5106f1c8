#include "Classes/session/GestureStore.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Classes/session/GestureHash.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/Testing/PlatformTestScope.h"

using platform::Value;
using platform::testing::PlatformTestScope;

namespace {

Value gestureEntry(const std::string& mobile, const Value& pattern) {
    Value e = Value::object();
    e[mobile] = pattern;
    return e;
}

void writeFile(const Value& entries) {
    ASSERT_TRUE(platform::writePropertyListFile(GestureStore::filePath(), entries));
}

Value readFile() {
    return platform::readPropertyListFile(GestureStore::filePath()).value_or(Value());
}

}  // namespace

TEST(GestureStoreTest, FileLivesInLibraryCachesAsAnArrayOfOneEntryDictionaries) {
    PlatformTestScope scope;
    EXPECT_EQ(GestureStore::filePath(), scope.home() / "Library" / "Caches" / "UserGesture.plist");

    const std::string stored = GestureHash::make("1235");
    ASSERT_TRUE(GestureStore::save("13800000001", stored));
    const auto bytes = platform::readFileBytes(GestureStore::filePath()).value_or("");
    EXPECT_NE(bytes.find("<array>"), std::string::npos);  // an XML property list
    EXPECT_EQ(readFile(), Value::array({gestureEntry("13800000001", stored)}));
    EXPECT_EQ(GestureStore::patternFor("13800000001"), stored);
    EXPECT_EQ(GestureStore::patternFor("13800000002"), std::nullopt);
}

TEST(GestureStoreTest, SavingAgainLeavesExactlyOneEntryForTheNumberAndKeepsTheOthers) {
    PlatformTestScope scope;
    writeFile(Value::array({gestureEntry("13800000001", "old-a"), gestureEntry("13900000009", "other"),
                            "not a dictionary", gestureEntry("13800000001", "")}));

    ASSERT_TRUE(GestureStore::save("13800000001", "new"));

    EXPECT_EQ(readFile(), Value::array({gestureEntry("13900000009", "other"), "not a dictionary",
                                        gestureEntry("13800000001", "new")}));
}

TEST(GestureStoreTest, AnUnreadableFileIsStartedAnew) {
    PlatformTestScope scope;
    std::filesystem::create_directories(GestureStore::filePath().parent_path());
    ASSERT_TRUE(platform::writeFileAtomically(GestureStore::filePath(), "not a property list"));
    EXPECT_EQ(GestureStore::patternFor("13800000001"), std::nullopt);
    EXPECT_FALSE(GestureStore::remove("13800000001"));

    ASSERT_TRUE(GestureStore::save("13800000001", "p"));
    EXPECT_EQ(readFile(), Value::array({gestureEntry("13800000001", "p")}));
}

TEST(GestureStoreTest, ReadersTakeTheFirstNonEmptyTextForTheNumber) {
    PlatformTestScope scope;
    writeFile(Value::array({gestureEntry("13800000001", ""), gestureEntry("13800000001", 42),
                            gestureEntry("13900000009", "x"), gestureEntry("13800000001", "first"),
                            gestureEntry("13800000001", "second")}));
    EXPECT_EQ(GestureStore::patternFor("13800000001"), "first");

    ASSERT_TRUE(GestureStore::remove("13800000001"));
    EXPECT_EQ(readFile(),
              Value::array({gestureEntry("13800000001", ""), gestureEntry("13800000001", 42),
                            gestureEntry("13900000009", "x"), gestureEntry("13800000001", "second")}));
    EXPECT_FALSE(GestureStore::remove("13700000000"));
}

TEST(GestureStoreTest, SetPatternIsStoredHashedInBothPlacesAndMatchesOnlyItself) {
    PlatformTestScope scope;
    auto& defaults = scope.defaults();
    defaults.setObject("login-1", SessionKey::loginToken);
    defaults.setObject("13800000001", SessionKey::kUserMobile);

    ASSERT_TRUE(GestureStore::setCurrentPattern("7415963"));

    const std::string current = defaults.stringForKey(SessionKey::kGesturePwd);
    EXPECT_EQ(current.find("7415963"), std::string::npos);
    EXPECT_EQ(GestureStore::patternFor("13800000001"), current);
    EXPECT_FALSE(defaults.objectForKey(SessionKey::setGesture));  // the account centre switches it on
    EXPECT_TRUE(GestureStore::matchesCurrentPattern("7415963"));
    EXPECT_FALSE(GestureStore::matchesCurrentPattern("741596"));
    EXPECT_FALSE(GestureStore::matchesCurrentPattern(""));
    // Neither the defaults file nor the gesture file holds the digits.
    for (const auto& file : {defaults.filePath(), GestureStore::filePath()}) {
        EXPECT_EQ(platform::readFileBytes(file).value_or("7415963").find("7415963"), std::string::npos)
            << file;
    }
}

// A session the server ended leaves the number and the token gone (or, from an older store, one
// of them): a pattern drawn then belongs to no one and must not become the lock that the next
// user meets, nor replace what the last owner's login restores.
TEST(GestureStoreTest, APatternDrawnWithNoOneLoggedInIsNotStored) {
    struct Case {
        const char* name;
        bool token;
        bool number;
    };
    for (const auto& c :
         {Case{"no token", false, true}, Case{"no number", true, false}, Case{"neither", false, false}}) {
        SCOPED_TRACE(c.name);
        PlatformTestScope scope;
        auto& defaults = scope.defaults();
        const std::string earlier = GestureHash::make("1236");
        defaults.setObject(Value(earlier), SessionKey::kGesturePwd);
        writeFile(Value::array({gestureEntry("13800000001", earlier)}));
        if (c.token) defaults.setObject("login-1", SessionKey::loginToken);
        if (c.number) defaults.setObject("13800000001", SessionKey::kUserMobile);

        EXPECT_FALSE(GestureStore::setCurrentPattern("1478"));

        EXPECT_EQ(defaults.stringForKey(SessionKey::kGesturePwd), earlier);
        EXPECT_EQ(readFile(), Value::array({gestureEntry("13800000001", earlier)}));
        EXPECT_FALSE(defaults.objectForKey(SessionKey::setGesture));
        EXPECT_EQ(GestureStore::ownerMobile(), "");
    }
}

TEST(GestureStoreTest, LoginRestoresThePatternOfItsOwnNumberOnly) {
    PlatformTestScope scope;
    auto& defaults = scope.defaults();
    const std::string mine = GestureHash::make("1478");
    writeFile(Value::array(
        {gestureEntry("13900000009", GestureHash::make("3698")), gestureEntry("13800000001", mine)}));

    EXPECT_FALSE(GestureStore::restoreForLogin("13700000000"));
    EXPECT_FALSE(defaults.objectForKey(SessionKey::kGesturePwd));
    EXPECT_FALSE(defaults.objectForKey(SessionKey::setGesture));

    ASSERT_TRUE(GestureStore::restoreForLogin("13800000001"));
    EXPECT_EQ(defaults.stringForKey(SessionKey::kGesturePwd), mine);
    EXPECT_EQ(defaults.objectForKey(SessionKey::setGesture), Value(1));
    EXPECT_TRUE(GestureStore::matchesCurrentPattern("1478"));
    EXPECT_FALSE(GestureStore::matchesCurrentPattern("3698"));
}

TEST(GestureStoreTest, ClearGesturePwdForgetsOnlyTheCurrentUsersEntry) {
    PlatformTestScope scope;
    auto& defaults = scope.defaults();
    defaults.setObject("login-1", SessionKey::loginToken);
    defaults.setObject("13800000001", SessionKey::kUserMobile);
    defaults.setInteger(1, SessionKey::setGesture);
    ASSERT_TRUE(GestureStore::setCurrentPattern("1236"));
    const std::string other = GestureHash::make("9874");
    ASSERT_TRUE(GestureStore::save("13900000009", other));

    ASSERT_TRUE(GestureStore::clearGesturePwd());

    EXPECT_EQ(readFile(), Value::array({gestureEntry("13900000009", other)}));
    EXPECT_EQ(defaults.objectForKey(SessionKey::kGesturePwd), Value(""));
    EXPECT_EQ(defaults.objectForKey(SessionKey::setGesture), Value(0));
    EXPECT_FALSE(defaults.boolForKey(SessionKey::setGesture));
    EXPECT_FALSE(GestureStore::matchesCurrentPattern("1236"));
}

TEST(GestureStoreTest, ClearGesturePwdWithoutAnEntryOrANumberChangesNothing) {
    PlatformTestScope scope;
    auto& defaults = scope.defaults();
    defaults.setObject("stored", SessionKey::kGesturePwd);
    defaults.setInteger(1, SessionKey::setGesture);

    EXPECT_FALSE(GestureStore::clearGesturePwd());  // no number, no file
    defaults.setObject("13800000001", SessionKey::kUserMobile);
    EXPECT_FALSE(GestureStore::clearGesturePwd());  // no file
    writeFile(Value::array({gestureEntry("13900000009", "x")}));
    EXPECT_FALSE(GestureStore::clearGesturePwd());  // no entry for the number

    EXPECT_EQ(defaults.objectForKey(SessionKey::kGesturePwd), Value("stored"));
    EXPECT_EQ(defaults.objectForKey(SessionKey::setGesture), Value(1));
    EXPECT_EQ(readFile(), Value::array({gestureEntry("13900000009", "x")}));
}

TEST(GestureStoreTest, TheLockSwitchKeepsTheValueKindsTheStoreHasAlwaysHeld) {
    PlatformTestScope scope;
    auto& defaults = scope.defaults();
    EXPECT_FALSE(GestureStore::isLockOn());

    GestureStore::switchLockOn();
    EXPECT_EQ(defaults.objectForKey(SessionKey::setGesture), Value(1));
    EXPECT_TRUE(GestureStore::isLockOn());

    GestureStore::switchLockOff();
    EXPECT_EQ(defaults.objectForKey(SessionKey::setGesture), Value(false));
    EXPECT_FALSE(GestureStore::isLockOn());

    defaults.setObject(Value("1"), SessionKey::setGesture);  // a flag stored as text reads on too
    EXPECT_TRUE(GestureStore::isLockOn());
}
