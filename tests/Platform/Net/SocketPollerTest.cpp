/*
 * Exercises SocketPoller's lending mode. After borrow(), readiness of the watched sockets goes to
 * waitBorrowed() rather than to wait(), and the waiter stays blocked until giveBack(). After
 * giveBack() it returns with whatever became ready and was not taken, or else only once wake() is
 * called. A pipe plays the socket, since writing one byte makes its read end readable. Borrowed
 * waits are also shown to end on their own timeout, on a due timer, or on a wakeBorrower() call
 * given before them.
 */
#include "Platform/Net/SocketPoller.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <future>
#include <thread>

using namespace std::chrono_literals;
using platform::SocketPoller;

namespace {

// A pipe whose read end the poller watches; writing makes it readable.
class Pipe {
public:
    // Every later call uses these two descriptors, so a failed pipe() is reported here first.
    Pipe() { EXPECT_EQ(::pipe(fds_.data()), 0); }
    ~Pipe() {
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    int readEnd() const { return fds_[0]; }
    void write() { EXPECT_EQ(::write(fds_[1], "x", 1), 1); }

private:
    std::array<int, 2> fds_{};
};

}  // namespace

TEST(SocketPollerTest, WhileLentTheSocketsGoToTheBorrowerAndTheWaiterOnlyWakesWhenWoken) {
    SocketPoller poller;
    Pipe pipe;
    poller.watch(pipe.readEnd(), true, false);
    poller.borrow();
    // launch::async puts wait() on its own thread, so the test thread can check below whether it
    // is still blocked.
    auto waiter = std::async(std::launch::async, [&] { return poller.wait(); });
    pipe.write();
    const SocketPoller::Events borrowed = poller.waitBorrowed(10s);
    ASSERT_EQ(borrowed.sockets.size(), 1u);
    EXPECT_EQ(borrowed.sockets[0].fd, pipe.readEnd());
    EXPECT_TRUE(borrowed.sockets[0].readable);
    // 50 ms is only a sampling window; a finished future here would mean the waiter saw the socket
    // while it was lent.
    EXPECT_EQ(waiter.wait_for(50ms), std::future_status::timeout);
    poller.giveBack();
    // The borrower already took the readable socket, so only this wake-up ends the waiter, and it
    // comes back with no sockets.
    poller.wake();
    const SocketPoller::Events waited = waiter.get();
    EXPECT_TRUE(waited.woken);
    EXPECT_TRUE(waited.sockets.empty());
}

TEST(SocketPollerTest, WhatBecameReadyWhileLentAndWasNotTakenGoesToTheWaiterOnGiveBack) {
    SocketPoller poller;
    Pipe pipe;
    poller.watch(pipe.readEnd(), true, false);
    poller.borrow();
    auto waiter = std::async(std::launch::async, [&] { return poller.wait(); });
    pipe.write();
    // Nothing calls waitBorrowed in this test, so the readable pipe stays pending while lent.
    EXPECT_EQ(waiter.wait_for(50ms), std::future_status::timeout);
    // giveBack hands the pending, untaken readiness to the blocked waiter.
    poller.giveBack();
    const SocketPoller::Events waited = waiter.get();
    ASSERT_EQ(waited.sockets.size(), 1u);
    EXPECT_EQ(waited.sockets[0].fd, pipe.readEnd());
}

TEST(SocketPollerTest, ABorrowedWaitEndsOnItsTimeoutTheTimerOrAWakeUp) {
    SocketPoller poller;
    poller.borrow();
    const SocketPoller::Events timedOut = poller.waitBorrowed(1ms);
    EXPECT_TRUE(timedOut.sockets.empty());
    EXPECT_FALSE(timedOut.timerDue);
    EXPECT_FALSE(timedOut.woken);

    // A timer set to now is already due, so the borrowed wait ends at once with timerDue despite
    // its 10 s cap.
    poller.setTimer(std::chrono::steady_clock::now());
    EXPECT_TRUE(poller.waitBorrowed(10s).timerDue);

    // A wake-up given before the wait ends it at once, and is used up by it.
    poller.wakeBorrower();
    // No timeout is given here, so only the pending wake-up lets this wait return; the next wait
    // shows it was used up.
    EXPECT_TRUE(poller.waitBorrowed(std::nullopt).woken);
    EXPECT_FALSE(poller.waitBorrowed(1ms).woken);
    poller.giveBack();
}
