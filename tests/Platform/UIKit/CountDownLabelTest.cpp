/*
 * Drives CountDownLabel on the fake run loop of PlatformTestScope: each test sets a duration,
 * starts the count and advances fake time, then checks the label's text, the finished and counting
 * flags, and how many run-loop timers are left. CountDownRecorder stands in for the delegate,
 * giving text only for the one label it is pointed at and counting finish calls. defaultText is
 * also checked on its own as a static formatter.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/CountDownLabel.h"

using namespace std::chrono_literals;
using platform::testing::PlatformTestScope;

namespace {

// Returns custom text only for the label stored in mine; for any other label it returns nullopt,
// and that label then shows its default clock text.
class CountDownRecorder : public platform::CountDownLabelDelegate {
public:
    platform::CountDownLabel* mine = nullptr;
    int finished = 0;
    std::optional<std::string> textForCountDownLabel(platform::CountDownLabel& label,
                                                     double remaining) override {
        if (&label != mine) return std::nullopt;
        return "left " + std::to_string(int64_t(remaining));
    }
    void countDownLabelDidFinish(platform::CountDownLabel&) override { ++finished; }
};

// Starting shows the full time at once, and each advanced second takes one off. Reaching zero
// finishes the count and takes its timer off the run loop.
TEST(CountDownLabelTest, TicksEverySecondDownToZeroThenStops) {
    PlatformTestScope scope;
    auto label = std::make_shared<platform::Label>();
    platform::CountDownLabel timer(label);
    timer.setCountDownTime(3);
    timer.start();
    EXPECT_EQ(label->text(), "00:00:03");
    scope.advance(1s);
    EXPECT_EQ(label->text(), "00:00:02");
    scope.advance(2s);
    EXPECT_EQ(label->text(), "00:00:00");
    EXPECT_TRUE(timer.isFinished());
    EXPECT_FALSE(timer.isCounting());
    EXPECT_EQ(scope.runLoop().activeTimerCount(), 0u);
}

TEST(CountDownLabelTest, DefaultTextWrapsHoursLikeAClockFace) {
    // 25 h 1 min 1.7 s gives 01:01:01: the hours wrap past 24 and the fraction is dropped.
    // Negative time shows as zero.
    EXPECT_EQ(platform::CountDownLabel::defaultText(25 * 3600 + 61.7), "01:01:01");
    EXPECT_EQ(platform::CountDownLabel::defaultText(-5), "00:00:00");
}

TEST(CountDownLabelTest, DelegateGivesTheTextOfItsOwnCountOnly) {
    PlatformTestScope scope;
    auto recorder = std::make_shared<CountDownRecorder>();
    auto mineLabel = std::make_shared<platform::Label>(), otherLabel = std::make_shared<platform::Label>();
    platform::CountDownLabel mine(mineLabel), other(otherLabel);
    recorder->mine = &mine;
    mine.setDelegate(recorder);
    other.setDelegate(recorder);
    mine.setCountDownTime(10);
    other.setCountDownTime(10);
    mine.start();
    other.start();
    EXPECT_EQ(mineLabel->text(), "left 10");
    EXPECT_EQ(otherLabel->text(), "00:00:10");
}

TEST(CountDownLabelTest, ZeroOrLessIsFinishedAtOnce) {
    PlatformTestScope scope;
    auto recorder = std::make_shared<CountDownRecorder>();
    auto label = std::make_shared<platform::Label>();
    platform::CountDownLabel timer(label);
    timer.setDelegate(recorder);
    timer.setCountDownTime(-30);
    timer.start();
    EXPECT_EQ(label->text(), "00:00:00");
    EXPECT_TRUE(timer.isFinished());
    EXPECT_EQ(recorder->finished, 1);
    EXPECT_EQ(scope.runLoop().activeTimerCount(), 0u);
}

TEST(CountDownLabelTest, ACountNoDurationHoldsIsBoundedFirst) {
    PlatformTestScope scope;
    const double huge = 1e20;
    for (const double seconds :
         {huge, std::numeric_limits<double>::infinity(), -huge, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(seconds);
        auto label = std::make_shared<platform::Label>();
        platform::CountDownLabel timer(label);
        timer.setCountDownTime(seconds);
        timer.start();
        // NaN is not greater than zero, so like -1e20 it finishes at once; 1e20 and infinity still
        // count down.
        EXPECT_EQ(timer.isFinished(), !(seconds > 0));
        // Whatever the input, the text keeps the eight-character hh:mm:ss shape, as the direct
        // call with 1e300 below shows too.
        EXPECT_EQ(label->text().size(), 8u) << label->text();
    }
    EXPECT_EQ(platform::CountDownLabel::defaultText(1e300), "15:30:07");
}

TEST(CountDownLabelTest, StoppedCountResumesAtTheTimeLeftNow) {
    PlatformTestScope scope;
    auto label = std::make_shared<platform::Label>();
    platform::CountDownLabel timer(label);
    timer.setCountDownTime(100);
    timer.start();
    // The 30 seconds that pass while stopped still count against the time, so restarting from 100
    // shows 70 seconds, 00:01:10.
    timer.stop();
    scope.advance(30s);
    EXPECT_EQ(label->text(), "00:01:40");  // no ticks while stopped
    timer.start();
    EXPECT_EQ(label->text(), "00:01:10");
}

TEST(CountDownLabelTest, TickingEndsWhenTheCountGoesAway) {
    PlatformTestScope scope;
    auto label = std::make_shared<platform::Label>();
    {
        platform::CountDownLabel timer(label);
        timer.setCountDownTime(100);
        timer.start();
        EXPECT_EQ(scope.runLoop().activeTimerCount(), 1u);
    }
    // Destroying the CountDownLabel takes its timer off the run loop, so later time leaves the
    // last text as it was.
    EXPECT_EQ(scope.runLoop().activeTimerCount(), 0u);
    scope.advance(5s);
    EXPECT_EQ(label->text(), "00:01:40");
}

}  // namespace
