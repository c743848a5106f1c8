/*
 * Tests the key-value store kept as an XML property list in the sandbox's preferences folder.
 * Values are set, then read back through a second UserDefaults opened on the same file, which
 * shows what reached the disk. The typed getters coerce stored values, and storing null removes a
 * key. A corrupt file, a folder where the file should be, or a write cut short by a file-size
 * limit is logged once while the in-memory store keeps working. PlatformTestScope gives each test
 * its own home, captured log and standard store.
 */
#include "Platform/Foundation/UserDefaults.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/Foundation/Sandbox.h"
#include "Platform/Testing/PlatformTestScope.h"

using namespace std::chrono_literals;
using platform::UserDefaults;
using platform::Value;
using platform::ValueRef;
using platform::testing::PlatformTestScope;

namespace {

// The file the standard store writes; opening another UserDefaults on it reads back only what was
// saved.
std::filesystem::path standardFile() {
    return platform::Sandbox::preferencesDirectory() / UserDefaults::kStandardFileName;
}

// Counts matching lines, not occurrences, so a line that names the text twice counts once.
size_t linesContaining(const std::vector<std::string>& lines, std::string_view part) {
    return size_t(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

}  // namespace

TEST(UserDefaultsTest, ValuesOfEveryKindSurviveARestart) {
    PlatformTestScope scope;
    // 1500 ms after the scope's start; the file drops the half second, which is why the reopened
    // date is expected at background minus 500 ms.
    const auto background = PlatformTestScope::startTime() + 1500ms;
    auto& defaults = scope.defaults();
    defaults.setObject("tok-123", "loginToken");
    defaults.setInteger(1, "setGesture");
    defaults.setBool(true, "TradePassword");
    defaults.setDouble(2.5, "ratio");
    defaults.setObject("20261201", "endTime");
    defaults.setDate(background, "last_background_time");
    defaults.setObject(Value::array({"https://a/1.png", "https://a/2.png"}), "homeListBanner");
    defaults.setObject(Value{{"productId", 7}}, "fund");
    EXPECT_EQ(defaults.dateForKey("last_background_time"), background);  // a date, not a number

    // A separate store on the same file sees only what the first one wrote to disk.
    UserDefaults reopened(standardFile());
    EXPECT_EQ(reopened.dictionaryRepresentation(),
              (Value{{"loginToken", "tok-123"},
                     {"setGesture", 1},
                     {"TradePassword", true},
                     {"ratio", 2.5},
                     {"endTime", "20261201"},
                     {"last_background_time", platform::makeDate(background - 500ms)},
                     {"homeListBanner", Value::array({"https://a/1.png", "https://a/2.png"})},
                     {"fund", Value{{"productId", 7}}}}));
    // The file keeps whole seconds.
    EXPECT_EQ(reopened.dateForKey("last_background_time"), background - 500ms);
    EXPECT_TRUE(ValueRef(*reopened.objectForKey("last_background_time")).isDate());

    struct stat info {};
    ASSERT_EQ(::stat(standardFile().c_str(), &info), 0);
    // The saved file is readable and writable by its owner only.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_NE(platform::readFileBytes(standardFile())->find("<key>loginToken</key>"), std::string::npos);
}

TEST(UserDefaultsTest, ReadingsFollowThePlatform) {
    PlatformTestScope scope;
    auto& defaults = scope.defaults();
    struct Case {
        Value stored;  // null: the key is absent
        bool boolean;
        int64_t integer;
        const char* text;
    };
    // Worked rows: "12abc" is true and reads 12 from its leading digits; 0.5 is true but truncates
    // to 0; true gives 1 but an empty text; an array gives false, 0 and an empty text.
    const Case cases[] = {
        {Value(), false, 0, ""},       {Value(1), true, 1, "1"},
        {Value(0), false, 0, "0"},     {Value(false), false, 0, ""},
        {Value(true), true, 1, ""},    {Value("YES"), true, 0, "YES"},
        {Value("no"), false, 0, "no"}, {Value("12abc"), true, 12, "12abc"},
        {Value(0.5), true, 0, "0.5"},  {Value::array({1}), false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        defaults.setObject(c.stored, "key");
        // Storing null removes the key, so objectForKey is empty for the null row only.
        EXPECT_EQ(defaults.objectForKey("key").has_value(), !c.stored.is_null());
        EXPECT_EQ(defaults.boolForKey("key"), c.boolean);
        EXPECT_EQ(defaults.integerForKey("key"), c.integer);
        EXPECT_EQ(defaults.stringForKey("key"), c.text);
    }
}

TEST(UserDefaultsTest, StoringNullRemovesAndANestedNullIsRefused) {
    PlatformTestScope scope;
    auto& defaults = scope.defaults();
    defaults.setObject("x", "realName");
    defaults.setObject(Value(), "realName");
    EXPECT_FALSE(defaults.objectForKey("realName"));
    // A fresh store on the file shows that the removal was saved as well.
    EXPECT_FALSE(UserDefaults(standardFile()).objectForKey("realName"));

    defaults.setObject("keep", "loginName");
    // A null nested in an array is refused: the earlier value stays, and one log line names the
    // key.
    defaults.setObject(Value::array({"a", nullptr}), "loginName");
    EXPECT_EQ(defaults.stringForKey("loginName"), "keep");
    EXPECT_EQ(linesContaining(scope.logLines(), "loginName"), 1u);
}

TEST(UserDefaultsTest, ACorruptFileIsReportedOnceAndTheStoreStartsEmpty) {
    PlatformTestScope scope;
    // A property list cut off mid-key, so parsing it fails.
    ASSERT_TRUE(platform::writeFileAtomically(standardFile(), "<?xml version=\"1.0\"?><plist><dict><key>lo"));
    UserDefaults defaults(standardFile());
    EXPECT_EQ(defaults.dictionaryRepresentation(), Value::object());
    defaults.setObject("tok", "loginToken");
    // Saving replaces the corrupt file with a readable one.
    EXPECT_EQ(UserDefaults(standardFile()).stringForKey("loginToken"), "tok");  // the file is sound again
    // Reported once when read, and once more where it was moved before the first write.
    EXPECT_EQ(linesContaining(scope.logLines(), "is not readable"), 1u);
    EXPECT_EQ(linesContaining(scope.logLines(), "the unreadable file is kept as"), 1u);
    // Both messages mention user defaults, and no third line does.
    EXPECT_EQ(linesContaining(scope.logLines(), "user defaults"), 2u);

    // A property list that is not a dictionary counts as corrupt too.
    ASSERT_TRUE(platform::writeFileAtomically(standardFile(), *platform::propertyListXml(Value::array({1}))));
    EXPECT_EQ(UserDefaults(standardFile()).dictionaryRepresentation(), Value::object());
}

TEST(UserDefaultsTest, AnUnwritablePlaceKeepsValuesInMemoryAndIsReportedOnce) {
    PlatformTestScope scope;
    // A folder where the file should be: it can be neither read nor replaced.
    std::filesystem::create_directories(standardFile());
    UserDefaults defaults(standardFile());
    defaults.setObject("a", "one");
    defaults.setObject("b", "two");
    // Values stay readable from memory although nothing can be stored.
    EXPECT_EQ(defaults.stringForKey("two"), "b");
    // synchronize reports the failed save, yet the log holds only one "cannot be saved" line,
    // although the sets before it also went through the store.
    EXPECT_FALSE(defaults.synchronize());
    const auto lines = scope.logLines();
    EXPECT_EQ(linesContaining(lines, "cannot be read"), 1u);
    EXPECT_EQ(linesContaining(lines, "cannot be saved"), 1u);
}

TEST(UserDefaultsTest, AWriteThatFailsPartWayLeavesTheLastGoodFile) {
    PlatformTestScope scope;
    auto& defaults = scope.defaults();
    defaults.setObject("tok", "loginToken");
    {
        rlimit previous{};
        ::getrlimit(RLIMIT_FSIZE, &previous);
        // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignoring it
        // turns the oversized write into a failed write call.
        auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous;
        // 2048 bytes is well below the 8192-character value, so writing the new file stops part
        // way.
        limit.rlim_cur = 2048;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        defaults.setObject(std::string(8192, 'x'), "big");
        ::setrlimit(RLIMIT_FSIZE, &previous);
        ::signal(SIGXFSZ, previousHandler);
    }
    UserDefaults reopened(standardFile());
    EXPECT_EQ(reopened.stringForKey("loginToken"), "tok");
    EXPECT_FALSE(reopened.objectForKey("big"));
    // Only one entry is left in the preferences folder, so no partly written file remains beside
    // the good one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(standardFile().parent_path()), {}), 1);
}

TEST(UserDefaultsTest, EachScopeHasItsOwnStandardStore) {
    {
        PlatformTestScope scope;
        // The standard store belongs to the scope, so the next scope starts without this key.
        UserDefaults::standard().setObject("first", "loginToken");
    }
    PlatformTestScope scope;
    EXPECT_FALSE(UserDefaults::standard().objectForKey("loginToken"));
}
