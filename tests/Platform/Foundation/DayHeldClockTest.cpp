#include "Platform/Foundation/DayHeldClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Platform/Foundation/Dates.h"

using namespace std::chrono_literals;
using platform::DayHeldClock;
namespace dates = platform::dates;

namespace {

// The tests run with TZ=Asia/Shanghai, so a formatted time is China's.
std::string chinaTime(platform::WallTime when) {
    return dates::format(when, "yyyy-MM-dd HH:mm:ss");
}

std::shared_ptr<platform::ManualClock> manualAt(int64_t seconds) {
    return std::make_shared<platform::ManualClock>(dates::fromSeconds(seconds));
}

// A clock made on the clock it follows holds the China day that clock reads, also in the
// first hours of a China day, which are still the day before in Greenwich; it then runs at the
// followed clock's pace, its day staying when the followed one passes midnight.
TEST(DayHeldClockTest, HoldsTheChinaDayTheFollowedClockReadsAndRunsAtItsPace) {
    const struct {
        int64_t follows;
        const char* heldNoon;
    } cases[] = {{1796140798, "2026-12-01 12:00:00"},   // 2026-12-01 23:59:58
                 {1796140801, "2026-12-02 12:00:00"},   // 2026-12-02 00:00:01 (12-01 in Greenwich)
                 {1796169599, "2026-12-02 12:00:00"}};  // 2026-12-02 07:59:59
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heldNoon);
        const auto follows = manualAt(c.follows);
        const DayHeldClock clock(follows);
        EXPECT_EQ(chinaTime(clock.wallNow()), c.heldNoon);
        follows->advance(90min);
        EXPECT_EQ(clock.wallNow() - dates::parse(c.heldNoon, "yyyy-MM-dd HH:mm:ss").value(), 90min);
        EXPECT_EQ(clock.monotonicNow(), follows->monotonicNow());
    }
}

// A day given as text is held at its noon in China, whatever the process's zone (the Sandbox
// program keeps the machine's), and whatever day the followed clock reads.
TEST(DayHeldClockTest, HoldsTheDayItIsGivenAtItsNoonInChina) {
    const std::string kept = std::getenv("TZ") ? std::getenv("TZ") : "";
    for (const char* machine : {"UTC", "America/New_York", "Asia/Shanghai"}) {
        ::setenv("TZ", machine, 1);
        ::tzset();
        EXPECT_EQ(DayHeldClock::noonOf("2026-12-14"), dates::fromSeconds(1797220800)) << machine;
        EXPECT_EQ(DayHeldClock::noonOf("2024-02-29"), dates::fromSeconds(1709179200)) << machine;
    }
    ::setenv("TZ", kept.c_str(), 1);
    ::tzset();

    const auto follows = manualAt(1796140798);  // 2026-12-01 23:59:58
    const DayHeldClock clock(DayHeldClock::noonOf("2026-12-14").value(), follows);
    EXPECT_EQ(chinaTime(clock.wallNow()), "2026-12-14 12:00:00");
    follows->advance(4s);
    EXPECT_EQ(chinaTime(clock.wallNow()), "2026-12-14 12:00:04");
}

TEST(DayHeldClockTest, ATextThatIsNotADayOfTheCalendarGivesNothing) {
    for (const char* text :
         {"", "2026-12-1", "2026-1-14", "20261214", "2026/12/14", "2026-12-14 ", " 2026-12-14",
          "2026-12-14T12", "2026-13-01", "2026-00-10", "2026-12-00", "2026-12-32", "2026-02-29", "2026-04-31",
          "1900-02-29", "+026-12-14", "2026-1a-14", "9999-12-31", "today"})
        EXPECT_FALSE(DayHeldClock::noonOf(text)) << '"' << text << '"';
}

}  // namespace
