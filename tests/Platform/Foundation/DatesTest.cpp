/*
 * Tests platform::dates. Formatting must follow UTC+8 after useChinaStandardTime whatever TZ says,
 * and the now functions must read the scope's manual clock. format and parse must handle the yyyy,
 * YYYY, MM, dd, HH, mm and ss fields and reject partial or impossible texts. Count conversions
 * must floor toward the past and saturate at WallTime's bounds.
 */
#include "Platform/Foundation/Dates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Platform/Testing/PlatformTestScope.h"

using namespace std::chrono_literals;
namespace dates = platform::dates;
using platform::testing::PlatformTestScope;

// The tests run with TZ=Asia/Shanghai (UTC+8, no daylight saving).

// The programs start in China Standard Time whatever zone the machine (or its user) set.
TEST(DatesTest, TheProgramsRunInChinaStandardTimeWhateverTheMachinesZone) {
    // TZ is saved and put back after the loop so later tests do not inherit the last zone tried.
    // An unset TZ is put back as an empty one.
    const std::string kept = std::getenv("TZ") ? std::getenv("TZ") : "";
    for (const char* machine : {"UTC", "America/New_York", "Europe/Berlin"}) {
        ::setenv("TZ", machine, 1);
        ::tzset();
        // This is called after each zone change, so each round checks that the call itself
        // overrides the zone just set.
        dates::useChinaStandardTime();
        // 2026-12-01 02:00:00 UTC.
        EXPECT_EQ(dates::format(dates::fromSeconds(1796090400), "yyyy-MM-dd HH:mm"), "2026-12-01 10:00")
            << machine;
    }
    ::setenv("TZ", kept.c_str(), 1);
    ::tzset();
}

TEST(DatesTest, NowFollowsTheManualClock) {
    PlatformTestScope scope;
    // The scope's manual clock starts at 1796090400, the 2026-12-01 02:00 UTC instant used
    // throughout.
    EXPECT_EQ(dates::nowSeconds(), 1796090400);
    EXPECT_EQ(dates::nowMilliseconds(), 1796090400000);
    scope.clock().advance(1500ms);
    EXPECT_EQ(dates::nowMilliseconds(), 1796090401500);
    EXPECT_EQ(dates::nowSeconds(), 1796090401);
}

TEST(DatesTest, FormatsThePatternsInLocalTime) {
    // 2026-12-01 02:00:00 UTC is 10:00 in Shanghai; 2026-12-31 16:05:09 UTC is already 2027 there.
    const auto morning = dates::fromSeconds(1796090400);
    // 1798733109000 ms is 2026-12-31 16:05:09 UTC, so both yyyy and YYYY show 2027 in UTC+8.
    const auto newYear = dates::fromMilliseconds(1798733109000);
    const struct {
        platform::WallTime when;
        const char* pattern;
        const char* text;
    } cases[] = {
        {morning, "yyyy-MM-dd", "2026-12-01"},
        {morning, "yyyy-MM-dd HH:mm", "2026-12-01 10:00"},
        {morning, "yyyy-MM-dd HH:mm:ss", "2026-12-01 10:00:00"},
        {morning, "yyyyMMdd", "20261201"},
        {morning, "MM-dd", "12-01"},
        {morning, "HH:mm", "10:00"},
        {newYear, "yyyy-MM-dd HH:mm:ss", "2027-01-01 00:05:09"},
        {newYear, "YYYYMMdd", "20270101"},
        // Monday 2026-12-28 already lies in the first week of 2027; the year shown stays 2026.
        {dates::fromSeconds(1798423200), "YYYYMMdd", "20261228"},
        {dates::fromSeconds(-1), "yyyy-MM-dd HH:mm:ss", "1970-01-01 07:59:59"},
    };
    for (const auto& c : cases) EXPECT_EQ(dates::format(c.when, c.pattern), c.text) << c.pattern;
}

TEST(DatesTest, ParsesOnlyWholeValidTexts) {
    EXPECT_EQ(dates::parse("2026-12-01 10:00:00", "yyyy-MM-dd HH:mm:ss"), dates::fromSeconds(1796090400));
    // A date-only pattern gives local midnight: 1796054400 is 36000 s, ten hours, before the 10:00
    // instant 1796090400.
    EXPECT_EQ(dates::parse("2026-12-01", "yyyy-MM-dd"), dates::fromSeconds(1796054400));
    EXPECT_EQ(dates::parse("20261201", "yyyyMMdd"), dates::fromSeconds(1796054400));
    EXPECT_EQ(dates::parse("2024-02-29 23:59", "yyyy-MM-dd HH:mm"), dates::fromSeconds(1709222340));
    // Fields the pattern lacks come from 2000-01-01 00:00:00 local time.
    EXPECT_EQ(dates::parse("10:30", "HH:mm"), dates::fromSeconds(946693800));
    for (const auto& [text, pattern] : std::initializer_list<std::pair<const char*, const char*>>{
             {"2026-13-01", "yyyy-MM-dd"},
             {"2025-02-29", "yyyy-MM-dd"},
             {"2026-12-1", "yyyy-MM-dd"},
             {"2026-12-01 ", "yyyy-MM-dd"},
             {"2026/12/01", "yyyy-MM-dd"},
             {"24:00", "HH:mm"},
             {"10:60", "HH:mm"},
             {"", "yyyy-MM-dd"},
             {"abcd-ef-gh", "yyyy-MM-dd"},
         }) {
        // Each of these rejected texts yields an empty result rather than the nearest valid date.
        EXPECT_FALSE(dates::parse(text, pattern)) << text;
    }
}

TEST(DatesTest, LocalPartsGiveTheWeekdayFromSunday) {
    const auto parts = dates::localParts(dates::fromSeconds(1796090400));  // Tuesday 2026-12-01
    EXPECT_EQ(parts.year, 2026);
    EXPECT_EQ(parts.month, 12);
    EXPECT_EQ(parts.day, 1);
    EXPECT_EQ(parts.hour, 10);
    // weekday counts Sunday as 1, so Tuesday is 3.
    EXPECT_EQ(parts.weekday, 3);
    // -1 ms gives -1 s, because toSeconds floors rather than truncating toward zero.
    EXPECT_EQ(dates::toSeconds(dates::fromMilliseconds(-1)), -1);  // toward the past
    EXPECT_EQ(dates::toMilliseconds(dates::fromSeconds(2)), 2000);
}

TEST(DatesTest, DaysAnInstantCannotHoldAreNoDatesAndCountsSaturate) {
    EXPECT_FALSE(dates::parse("2300-01-01", "yyyy-MM-dd"));
    EXPECT_FALSE(dates::parse("9999-12-31 23:59:59", "yyyy-MM-dd HH:mm:ss"));
    EXPECT_FALSE(dates::parse("1600-01-01", "yyyy-MM-dd"));
    ASSERT_TRUE(dates::parse("2261-12-31", "yyyy-MM-dd"));
    EXPECT_EQ(dates::format(*dates::parse("2261-12-31", "yyyy-MM-dd"), "yyyy-MM-dd"), "2261-12-31");
    EXPECT_EQ(dates::fromSeconds(INT64_MAX), platform::WallTime::max());
    EXPECT_EQ(dates::fromSeconds(INT64_MIN), platform::WallTime::min());
    // A millisecond count too large for WallTime saturates to max instead of wrapping.
    EXPECT_EQ(dates::fromMilliseconds(10'000'000'000'000'000), platform::WallTime::max());
    EXPECT_EQ(dates::toSeconds(dates::fromSeconds(9'000'000'000)), 9'000'000'000);
}
