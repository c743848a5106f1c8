#pragma once

#include <chrono>
#include <optional>
#include <vector>

namespace platform {

// What one thread waits on for a multi-socket transfer engine: the sockets it is told to
// watch, one timer and a wake-up. Watching, forgetting and setting the timer may happen on
// any thread while another waits, and none of them wakes the waiter: it only wakes when a
// socket is ready, the timer is due or wake() is called. A socket is reported ready once, and
// again only after it is watched again, so that the waiter can leave a ready socket to another
// thread without being woken for it over and over. (epoll, timerfd and eventfd.)
//
// Another thread may borrow the sockets and the timer for a while (the main loop while it is
// idle), so that what becomes ready is handled on that thread: from borrow() to giveBack() the
// waiter is not woken for them, and waitBorrowed() waits for them instead.
class SocketPoller {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    struct Ready {
        int fd = -1;
        bool readable = false;
        bool writable = false;
        bool failed = false;  // error or hang-up
    };
    struct Events {
        std::vector<Ready> sockets;
        bool timerDue = false;
        bool woken = false;
    };

    // Throws std::system_error when the kernel refuses the descriptors.
    SocketPoller();
    ~SocketPoller();
    SocketPoller(const SocketPoller&) = delete;
    SocketPoller& operator=(const SocketPoller&) = delete;

    // Starts, changes or renews watching `fd`. Any thread.
    void watch(int fd, bool readable, bool writable);
    // Stops watching `fd` (also fine for one that was closed or never watched). Any thread.
    void forget(int fd);
    // The timer fires once at `deadline` (at once when it has passed); nothing disarms it.
    // Any thread.
    void setTimer(std::optional<TimePoint> deadline);
    // Ends the current or the next wait(). Any thread.
    void wake();

    // Blocks until something is ready. One thread at a time.
    Events wait();

    // The borrower's side; one borrower at a time.
    void borrow();
    // Blocks until a socket or the timer is ready, wakeBorrower() is called or `timeout` passes
    // (none: no limit), and takes what is ready.
    Events waitBorrowed(std::optional<std::chrono::nanoseconds> timeout);
    void giveBack();
    // Ends the current or the next waitBorrowed(). Any thread.
    void wakeBorrower();

private:
    Events take();

    int ready_ = -1;   // the sockets and the timer
    int waiter_ = -1;  // what wait() waits on: ready_ (unless lent) and wakeup_
    int timer_ = -1;
    int wakeup_ = -1;
    int borrowerWakeup_ = -1;
};

}  // namespace platform
