#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Classes/common/Tools.h"
#include "Platform/Foundation/Dates.h"
#include "Platform/Testing/PlatformTestScope.h"

using namespace std::chrono_literals;
using platform::Value;
using platform::testing::PlatformTestScope;
namespace dates = platform::dates;

// The tests run with TZ=Asia/Shanghai (UTC+8).
namespace {
const platform::WallTime kMorning = dates::fromSeconds(1796090400);  // 2026-12-01 10:00, a Tuesday
}

TEST(ToolsDatesTest, FormatsInLocalTime) {
    EXPECT_EQ(Tools::stringFromDate(kMorning), "2026-12-01 10:00");
    EXPECT_EQ(Tools::stringDayFromDate(kMorning), "2026-12-01");
    EXPECT_EQ(Tools::hourStrFromDate(kMorning + 5h + 7min + 59s), "15:07");
    // 16:00 Greenwich time is already the next day here.
    EXPECT_EQ(Tools::stringDayFromDate(dates::fromSeconds(1796054400)), "2026-12-01");
    EXPECT_EQ(Tools::stringDayFromDate(dates::fromSeconds(1796054399)), "2026-11-30");
    EXPECT_EQ(Tools::getWeek(kMorning), "   12月1/周二");
    EXPECT_EQ(Tools::getWeek(dates::fromSeconds(1798423200)), "   12月28/周一");
}

TEST(ToolsDatesTest, MillisecondsAsADayWithoutInventingOne) {
    const struct {
        Value milliseconds;
        const char* text;
    } cases[] = {
        {1796090400000, "2026-12-01"},
        {"1796090400999", "2026-12-01"},
        // A whole number written as a real, or as its text with a point.
        {1796090400000.0, "2026-12-01"},
        {1.7960904e12, "2026-12-01"},
        {"1796090400000.00", "2026-12-01"},
        {"1796090400000.5", ""},
        {"1796090400000.", ""},
        {".0", ""},
        {1796054400000, "2026-12-01"},  // local midnight
        {1796054399999, "2026-11-30"},
        {0, "1970-01-01"},  // a real zero is a real date
        {nullptr, ""},
        {"", ""},
        {"abc", ""},
        {"12abc", ""},
        {Value::object(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.milliseconds.dump());
        EXPECT_EQ(Tools::numberToDate(c.milliseconds), c.text);
    }
    EXPECT_EQ(Tools::numberToDate(platform::ValueRef()), "");  // missing key
}

TEST(ToolsDatesTest, SecondsSince1970BothWays) {
    EXPECT_EQ(Tools::getDateWithTimeInterval(1796090400), kMorning);
    EXPECT_EQ(Tools::getTimeIntervalWithDate(kMorning), 1796090400);
    // The fraction is dropped toward zero.
    EXPECT_EQ(Tools::getTimeIntervalWithDate(dates::fromMilliseconds(1500)), 1);
    EXPECT_EQ(Tools::getTimeIntervalWithDate(dates::fromMilliseconds(-1500)), -1);
    EXPECT_DOUBLE_EQ(Tools::differFromStartTime(kMorning, kMorning + 1500ms), 1.5);
    EXPECT_DOUBLE_EQ(Tools::differFromStartTime(kMorning, kMorning - 2s), -2.0);
    // Milliseconds passed by mistake are held at the clock's edge, not wrapped into the past.
    const auto far = Tools::getDateWithTimeInterval(1796090400000000);
    EXPECT_GT(far, kMorning);
    EXPECT_LT(Tools::getDateWithTimeInterval(INT64_MIN), dates::fromSeconds(0));
}

TEST(ToolsDatesTest, TimeAgoInDaysHoursOrMinutes) {
    const struct {
        platform::Duration ago;
        const char* text;
    } cases[] = {
        {24h, "1天前"},        {24h - 1s, "23小时前"}, {1h, "1小时前"},
        {1h - 1s, "59分钟前"}, {59s, "0分钟前"},       {10900ms, "0分钟前"},
        {-25h, "-1天前"},      {-90min, "-1小时前"},   {72h + 5h, "3天前"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Tools::getTimeWithCurrentTime(kMorning + c.ago, kMorning), c.text);
    }
}

TEST(ToolsDatesTest, GreetingFollowsTheHourOfTheDeviceClock) {
    PlatformTestScope scope;
    EXPECT_EQ(Tools::getPmOrAm(), "上午好！");  // the scope starts at 10:00
    const struct {
        const char* time;
        const char* greeting;
    } cases[] = {
        {"00:00", ""},         {"05:59", ""},         {"06:00", "早上好！"}, {"08:59", "早上好！"},
        {"09:00", "上午好！"}, {"11:59", "上午好！"}, {"12:00", "中午好！"}, {"13:59", "中午好！"},
        {"14:00", "下午好！"}, {"17:59", "下午好！"}, {"18:00", "晚上好！"}, {"23:59", "晚上好！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        scope.clock().setWallTime(*dates::parse(std::string("2026-12-01 ") + c.time, "yyyy-MM-dd HH:mm"));
        EXPECT_EQ(Tools::getPmOrAm(), c.greeting);
    }
}

// The wall-clock readers keep the time as it reads on the clock: the instant's Greenwich
// reading is the local text, moved by the zone's offset at that date (China kept summer time,
// UTC+9, in the summers of 1986 to 1991).
TEST(ToolsDatesTest, WallClockTextsReadAsTheirGreenwichTime) {
    const struct {
        const char* pattern;
        const char* text;
        std::optional<int64_t> greenwichSeconds;
    } cases[] = {
        {"HH:mm", "08:30", 946715400},  // 2000-01-01 08:30, the parser's day
        {"HH:mm", "00:00", 946684800},
        {"HH:mm", "23:59", 946771140},
        {"HH:mm", "8:30", std::nullopt},
        {"HH:mm", "24:00", std::nullopt},
        {"HH:mm", "", std::nullopt},
        {"HH:mm", "08:30:00", std::nullopt},
        {"yyyy-MM-dd HH:mm:ss", "2026-12-01 10:00:00", 1796119200},
        {"yyyy-MM-dd HH:mm:ss", "1990-07-01 12:00:00", 646833600},
        {"yyyy-MM-dd HH:mm:ss", "2026-02-29 10:00:00", std::nullopt},
        {"yyyy-MM-dd HH:mm:ss", "2026-12-01 10:00", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.text);
        const auto date = std::string(c.pattern) == "HH:mm" ? Tools::dateFromString(c.text)
                                                            : Tools::dateYearFromString(c.text);
        ASSERT_EQ(date.has_value(), c.greenwichSeconds.has_value());
        if (date) {
            EXPECT_EQ(dates::toSeconds(*date), *c.greenwichSeconds);
        }
    }
    EXPECT_EQ(Tools::getLocalDate(kMorning), kMorning + 8h);
    EXPECT_EQ(Tools::getLocalDate(dates::fromSeconds(646822800)), dates::fromSeconds(646822800) + 9h);
    // An instant at the clock's edge stays there.
    EXPECT_EQ(Tools::getLocalDate(platform::WallTime::max()), platform::WallTime::max());
}
