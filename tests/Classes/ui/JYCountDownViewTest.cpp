/*
 * Tests for JYCountDownView, which counts down in minutes and seconds. A count starts from an end
 * date, an end-date string or a number of seconds, and it ticks each second on a background queue.
 * Each update and the end are handed to the main run loop, and the stop callback runs once at
 * zero. Time moves only when a test advances the PlatformTestScope or runs its loops. Replacing a
 * count, stopping it or releasing the view leaves any tick still on its way without effect.
 */
#include "Classes/ui/JYCountDownView.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Platform/Foundation/Dates.h"
#include "Platform/Testing/PlatformTestScope.h"

using namespace std::chrono_literals;
using platform::testing::PlatformTestScope;

namespace {

struct CountDownFixture {
    PlatformTestScope scope;
    // Each fixture loads its own view, and the callback counts how many times a count ends.
    std::shared_ptr<JYCountDownView> view = JYCountDownView::loadCountDownView();
    int ends = 0;

    CountDownFixture() {
        view->setTimerStopComplete([this] { ++ends; });
    }
    // The text as shown: the minute and second labels joined by a colon.
    std::string shown() const { return view->minuteLabel()->text() + ":" + view->secondLabel()->text(); }
};

}  // namespace

TEST(JYCountDownViewTest, CountsDownEverySecondAndEndsAtZero) {
    CountDownFixture f;
    // 125 seconds is 2 minutes and 5 seconds.
    f.view->countDownViewWithEndData(platform::dates::now() + 125s);
    EXPECT_EQ(f.shown(), "02:05") << "the time left shows at once, before any tick";
    f.scope.runUntilIdle();
    EXPECT_EQ(f.shown(), "02:05") << "the first tick comes at once and shows the same";
    f.scope.advance(1s);
    EXPECT_EQ(f.shown(), "02:04");
    // After 124 seconds in all, one second is left and the callback has not run yet.
    f.scope.advance(123s);
    EXPECT_EQ(f.shown(), "00:01");
    EXPECT_EQ(f.ends, 0);
    f.scope.advance(1s);
    EXPECT_EQ(f.shown(), "00:00");
    EXPECT_EQ(f.ends, 1);
    EXPECT_FALSE(f.view->isCounting());
    // More time after the end neither ticks nor ends the count again.
    f.scope.advance(10s);
    EXPECT_EQ(f.ends, 1);

    // A new start after the end counts again.
    f.view->fireWithTimeIntervar(3.9);
    f.scope.runUntilIdle();
    EXPECT_EQ(f.shown(), "00:03");
    f.scope.advance(3s);
    EXPECT_EQ(f.ends, 2);
}

TEST(JYCountDownViewTest, HoursAreNotShown) {
    CountDownFixture f;
    // 3700 seconds is 61 minutes and 40 seconds; the minutes show as 01, with the hour dropped.
    f.view->fireWithTimeIntervar(3700);
    f.scope.runUntilIdle();
    EXPECT_EQ(f.shown(), "01:40");
}

TEST(JYCountDownViewTest, StartingAgainWithANewEndDateRestartsTheCount) {
    CountDownFixture f;
    f.view->countDownViewWithEndData(platform::dates::now() + 300s);
    f.scope.advance(10s);
    EXPECT_EQ(f.shown(), "04:50");

    // A new end date replaces the running count instead of adding a second timer.
    f.view->countDownViewWithEndData(platform::dates::now() + 60s);
    f.scope.runUntilIdle();
    EXPECT_EQ(f.shown(), "01:00") << "the second order's time, not the first";
    f.scope.advance(59s);
    EXPECT_EQ(f.shown(), "00:01");
    f.scope.advance(1s);
    EXPECT_EQ(f.ends, 1);
    f.scope.advance(300s);
    EXPECT_EQ(f.ends, 1) << "the replaced count never ends a second time";
    EXPECT_EQ(f.shown(), "00:00");
}

TEST(JYCountDownViewTest, TicksReachTheViewOnlyThroughTheMainRunLoop) {
    CountDownFixture f;
    f.view->fireWithTimeIntervar(125);
    EXPECT_EQ(f.shown(), "02:05");
    // The background tick alone changes nothing on screen: it hands the update to the main loop.
    f.view->minuteLabel()->setText("--");
    f.scope.backgroundQueue().loop().runUntilIdle();
    EXPECT_EQ(f.shown(), "--:05");
    EXPECT_TRUE(f.scope.runLoop().hasPendingTasks());

    // An update of a replaced count still on its way is dropped.
    f.view->fireWithTimeIntervar(60);
    EXPECT_EQ(f.shown(), "01:00");
    f.scope.runLoop().runUntilIdle();
    EXPECT_EQ(f.shown(), "01:00");
    f.scope.runUntilIdle();
    EXPECT_EQ(f.shown(), "01:00");

    // The end too: the timer is stopped and the callback run on the main loop.
    f.view->fireWithTimeIntervar(-5);
    f.scope.backgroundQueue().loop().runUntilIdle();
    EXPECT_TRUE(f.view->isCounting());
    EXPECT_EQ(f.ends, 0);
    f.scope.runLoop().runUntilIdle();
    EXPECT_FALSE(f.view->isCounting());
    EXPECT_EQ(f.ends, 1);
}

TEST(JYCountDownViewTest, ACountAtOrBelowZeroIsFinishedAtOnce) {
    // Under one second the count is already over, so 0.5 goes the same way as 0 and a negative
    // number.
    for (const double seconds : {0.5, 0.0, -30.0}) {
        CountDownFixture f;
        // A non-zero minute is set first so that the forced 00:00 can be seen.
        f.view->minuteLabel()->setText("09");
        f.view->fireWithTimeIntervar(seconds);
        f.scope.runUntilIdle();
        EXPECT_EQ(f.shown(), "00:00") << seconds;
        EXPECT_EQ(f.ends, 1) << seconds;
        EXPECT_FALSE(f.view->isCounting());
    }
}

TEST(JYCountDownViewTest, EndTextCountsToMidnightOfThatDay) {
    CountDownFixture f;
    // The scope starts at 2026-12-01 10:00:00 local time: 14 hours to midnight.
    f.view->countDownViewWithEndString("2026-12-02");
    f.scope.runUntilIdle();
    EXPECT_TRUE(f.view->isCounting());
    f.scope.advance(1s);
    // One second in, 13:59:59 is left, and it shows as 59:59 because hours are dropped.
    EXPECT_EQ(f.shown(), "59:59");
    f.scope.advance(14h - 2s);
    EXPECT_EQ(f.shown(), "00:01");
    EXPECT_EQ(f.ends, 0);
    f.scope.advance(1s);
    EXPECT_EQ(f.ends, 1);

    CountDownFixture bad;
    // A slash-separated date cannot be read, so no count starts and nothing ends.
    bad.view->countDownViewWithEndString("2026/12/02");
    bad.scope.advance(5s);
    EXPECT_FALSE(bad.view->isCounting()) << "no end time known: nothing starts";
    EXPECT_EQ(bad.ends, 0);
}

TEST(JYCountDownViewTest, EachPageGetsItsOwnViewAndItsTimerStopsWithIt) {
    CountDownFixture f;
    auto other = JYCountDownView::loadCountDownView();
    EXPECT_NE(other, f.view);
    EXPECT_EQ(f.shown(), "00:00");

    bool ended = false;
    other->setTimerStopComplete([&ended] { ended = true; });
    other->fireWithTimeIntervar(5);
    f.scope.runUntilIdle();
    // The view is released before its five seconds are up: its callback never runs and no timer
    // stays active on the background loop.
    other.reset();
    f.scope.advance(10s);
    EXPECT_FALSE(ended);
    EXPECT_FALSE(f.scope.backgroundQueue().loop().activeTimerCount() > 0);
}

TEST(JYCountDownViewTest, AStoppedCountNeitherTicksNorEndsEvenWithATickOnItsWay) {
    CountDownFixture f;
    f.view->fireWithTimeIntervar(2);
    f.scope.advance(1s);
    EXPECT_EQ(f.shown(), "00:01");
    // The ending tick has run on the background queue; its end waits for the main loop.
    f.scope.clock().advance(1s);
    f.scope.backgroundQueue().loop().runUntilIdle();
    ASSERT_TRUE(f.scope.runLoop().hasPendingTasks());
    // stop must cancel that waiting end as well as the timer.
    f.view->stop();
    f.scope.advance(10s);
    EXPECT_EQ(f.ends, 0);
    EXPECT_EQ(f.shown(), "00:01");
    EXPECT_FALSE(f.view->isCounting());
}
