// A fund plan period's calendar, sale and sold share as its bids make them, day after day from the
// day its raise begins: a second raise only when the first did not fill by its last day, on sale
// only in a raise, the sold share rounded down, and the end of its closed term paid back the
// next morning.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Dates.h"
#include "Sandbox/src/ChinaTime.h"
#include "Sandbox/src/Context.h"
#include "Sandbox/src/Fixtures.h"
#include "Sandbox/src/FundPeriods.h"

namespace {

using platform::Value;
namespace phase = sandbox::fundphase;

// 2026-12-01 09:00 China Standard Time: the demo's day, the period's raise beginning.
constexpr int64_t kStartMs = 1796086800000;

// A seven-day period of 200,000 whose raise begins on the demo's day, with other buyers' bids
// `amounts` on the days after (0: the demo's day).
Value period(const std::vector<std::pair<int, const char*>>& bids) {
    Value entry{{"id", "900"},       {"periodNo", "001"},  {"productName", "试算第001期"},
                {"period", 7},       {"amount", "200000"}, {"minBidAmount", 1000},
                {"stepAmount", 100}, {"raiseDaysAgo", 0},  {"bids", Value::array()}};
    for (const auto& [day, amount] : bids)
        entry["bids"].push_back(
            Value{{"mobile", "13912345678"}, {"amount", amount}, {"daysAgo", -day}, {"at", "08:30:00"}});
    return entry;
}

class FundPeriodsTest : public ::testing::Test {
protected:
    void SetUp() override { context.state().reset(Value::array()); }

    // The period as it stands `days` days and `hours` hours after the start.
    sandbox::FundPeriod at(const Value& entry, int days, int hours = 0) {
        clock->setWallTime(
            platform::dates::fromMilliseconds(kStartMs + days * sandbox::kDayMs + hours * 3600LL * 1000));
        return sandbox::FundPeriod(entry, context);
    }

    // The server's clock.
    std::shared_ptr<platform::ManualClock> clock =
        std::make_shared<platform::ManualClock>(platform::dates::fromMilliseconds(kStartMs));
    sandbox::Fixtures fixtures{JJ_SANDBOX_DATA_DIR};
    sandbox::Context context{fixtures, "salt", nullptr, clock};
};

}  // namespace

TEST_F(FundPeriodsTest, ARaiseThatDidNotFillIsFollowedByASecondThenTheTermAndItsEnd) {
    const Value entry = period({{0, "100000"}, {2, "50000"}, {4, "30000"}});
    const struct {
        int days, hours;
        int phase;
        sandbox::Fen remaining;
        int percent;
        bool secondRaise;
    } cases[] = {
        {0, 0, phase::kRaising, 10000000, 50, false},
        {2, 0, phase::kRaising, 5000000, 75, false},  // its last day: no second raise yet
        {3, 0, phase::kRaising, 5000000, 75, true},   // 150,000 by the first's end: a second
        {5, 0, phase::kRaising, 2000000, 90, true},
        {6, 0, phase::kClosed, 0, 90, true},     // not filled: the term begins all the same
        {12, 14, phase::kClosed, 0, 90, true},   // the term's last day
        {13, 0, phase::kMaturing, 0, 90, true},  // its end: the money on its way
        {13, 2, phase::kRepaid, 0, 90, true},    // 10:00, paid back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.days) + " days " + std::to_string(c.hours) + " hours");
        const sandbox::FundPeriod shown = at(entry, c.days, c.hours);
        EXPECT_EQ(shown.phase(), c.phase);
        EXPECT_EQ(shown.remaining(), c.remaining);
        EXPECT_EQ(shown.soldPercent(), c.percent);
        EXPECT_EQ(shown.calendar().secondRaise, c.secondRaise);
    }
    const sandbox::FundCalendar calendar = at(entry, 3).calendar();
    EXPECT_EQ(sandbox::formatDate(calendar.lastRaiseStartMs()), "2026-12-04");
    EXPECT_EQ(sandbox::formatDate(calendar.lastRaiseEndMs()), "2026-12-06");
    EXPECT_EQ(sandbox::formatDate(calendar.termStartMs), "2026-12-07");
    EXPECT_EQ(sandbox::formatDate(calendar.termEndMs), "2026-12-13");
}

TEST_F(FundPeriodsTest, AFilledRaiseIsFullUntilItsLastDayAndNoSecondFollows) {
    const Value entry = period({{0, "150000"}, {1, "50000"}});
    EXPECT_EQ(at(entry, 1).phase(), phase::kFull);
    EXPECT_FALSE(at(entry, 1).onSale());
    EXPECT_EQ(at(entry, 1).soldPercent(), 100);
    const sandbox::FundPeriod closed = at(entry, 3);
    EXPECT_FALSE(closed.calendar().secondRaise);
    EXPECT_EQ(closed.phase(), phase::kClosed);
    EXPECT_EQ(sandbox::formatDate(closed.calendar().termStartMs), "2026-12-04");
}

TEST_F(FundPeriodsTest, NothingIsSoldBeforeTheRaiseAndTheShareRoundsDown) {
    Value coming = period({});
    coming["raiseDaysAgo"] = -2;
    EXPECT_EQ(at(coming, 1).phase(), phase::kComing);
    EXPECT_EQ(at(coming, 1).remaining(), 0);
    EXPECT_TRUE(at(coming, 2).onSale());
    // A bid not made yet is no bid.
    const Value later = period({{1, "20000"}});
    EXPECT_EQ(at(later, 0).sold(), 0);
    EXPECT_EQ(at(later, 1, 1).sold(), 2000000);
    // 199,999 of 200,000 is 99%, not 100%: 100 only when full.
    EXPECT_EQ(at(period({{0, "199999"}}), 0).soldPercent(), 99);
    EXPECT_EQ(at(period({{0, "199999"}}), 0).remaining(), 100);
}
