/*
 * Builds the poller from two epoll sets. ready_ holds the watched sockets, armed one-shot, and the
 * timerfd. waiter_ holds ready_ itself, which polls readable while ready_ has events, and the
 * wakeup eventfd. wait() blocks on waiter_ and then drains ready_ with a zero timeout through
 * take(). borrow() removes ready_ from waiter_, so that only waitBorrowed(), polling ready_ and
 * borrowerWakeup_ directly, sees its events until giveBack() adds it back.
 */
#include "Platform/Net/SocketPoller.h"

#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace platform {

namespace {

int checked(int result, const char* what) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), what);
    return result;
}

// EPOLLONESHOT disables the descriptor after one report until watch() re-arms it with
// EPOLL_CTL_MOD.
uint32_t interest(bool readable, bool writable) {
    return EPOLLONESHOT | (readable ? EPOLLIN : 0u) | (writable ? EPOLLOUT : 0u);
}

// Reading the 8-byte counter resets an eventfd or timerfd; both are non-blocking, so an empty
// counter ends the read with EAGAIN instead of blocking.
void drain(int fd) {
    uint64_t count = 0;
    while (::read(fd, &count, sizeof count) < 0 && errno == EINTR) {
    }
}

// The eventfd counter stays nonzero until it is drained, so a wake() that comes before the wait
// still ends the next one.
void signal(int fd) {
    const uint64_t one = 1;
    while (::write(fd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void add(int epoll, int fd) {
    epoll_event event{};
    // Plain level-triggered input, not one-shot: the timer and ready_ stay reported until they are
    // drained.
    event.events = EPOLLIN;
    event.data.fd = fd;
    checked(::epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &event), "epoll_ctl");
}

}  // namespace

SocketPoller::SocketPoller() {
    // Every descriptor starts at -1, so the catch closes only those already opened before it
    // rethrows.
    try {
        ready_ = checked(::epoll_create1(EPOLL_CLOEXEC), "epoll_create1");
        waiter_ = checked(::epoll_create1(EPOLL_CLOEXEC), "epoll_create1");
        timer_ = checked(::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK), "timerfd_create");
        wakeup_ = checked(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "eventfd");
        borrowerWakeup_ = checked(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "eventfd");
        add(ready_, timer_);
        add(waiter_, ready_);
        add(waiter_, wakeup_);
    } catch (...) {
        for (int fd : {ready_, waiter_, timer_, wakeup_, borrowerWakeup_})
            if (fd >= 0) ::close(fd);
        throw;
    }
}

SocketPoller::~SocketPoller() {
    for (int fd : {borrowerWakeup_, wakeup_, timer_, waiter_, ready_}) ::close(fd);
}

void SocketPoller::watch(int fd, bool readable, bool writable) {
    epoll_event event{};
    event.events = interest(readable, writable);
    event.data.fd = fd;
    // MOD fails with ENOENT for a descriptor that was never added, which is then added; MOD also
    // re-arms a one-shot descriptor.
    if (::epoll_ctl(ready_, EPOLL_CTL_MOD, fd, &event) < 0 && errno == ENOENT)
        ::epoll_ctl(ready_, EPOLL_CTL_ADD, fd, &event);
}

void SocketPoller::forget(int fd) {
    // A closed descriptor has left the set already; that error means nothing here.
    ::epoll_ctl(ready_, EPOLL_CTL_DEL, fd, nullptr);
}

void SocketPoller::setTimer(std::optional<TimePoint> deadline) {
    // With no deadline, the zero spec disarms the timer.
    itimerspec spec{};
    if (deadline) {
        // steady_clock is CLOCK_MONOTONIC; a zero time would disarm instead of firing.
        const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline->time_since_epoch());
        const int64_t nanos = std::max<int64_t>(1, since.count());
        // E.g. 2.5 s since the clock's epoch gives tv_sec 2 and tv_nsec 500000000.
        spec.it_value.tv_sec = time_t(nanos / 1'000'000'000);
        spec.it_value.tv_nsec = long(nanos % 1'000'000'000);
    }
    ::timerfd_settime(timer_, TFD_TIMER_ABSTIME, &spec, nullptr);
}

void SocketPoller::wake() {
    signal(wakeup_);
}

void SocketPoller::wakeBorrower() {
    signal(borrowerWakeup_);
}

SocketPoller::Events SocketPoller::wait() {
    // waiter_ holds at most ready_ and wakeup_, so two slots are enough.
    std::array<epoll_event, 2> ready{};
    int count;
    do {
        count = ::epoll_wait(waiter_, ready.data(), int(ready.size()), -1);
    } while (count < 0 && errno == EINTR);
    Events events;
    for (int i = 0; i < count; ++i) {
        if (ready[size_t(i)].data.fd == wakeup_) {
            drain(wakeup_);
            events.woken = true;
        }
    }
    // Whether or not the set was reported: a borrower may have taken it meanwhile, and
    // looking costs no wait.
    Events taken = take();
    taken.woken = events.woken;
    return taken;
}

void SocketPoller::borrow() {
    ::epoll_ctl(waiter_, EPOLL_CTL_DEL, ready_, nullptr);
}

void SocketPoller::giveBack() {
    // What became ready meanwhile and was not taken wakes the waiter at once.
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = ready_;
    ::epoll_ctl(waiter_, EPOLL_CTL_ADD, ready_, &event);
}

SocketPoller::Events SocketPoller::waitBorrowed(std::optional<std::chrono::nanoseconds> timeout) {
    std::array<pollfd, 2> fds{pollfd{ready_, POLLIN, 0}, pollfd{borrowerWakeup_, POLLIN, 0}};
    timespec limit{};
    if (timeout) {
        // A negative timeout is clamped to zero, which makes ppoll return at once; e.g. 1.5 s
        // becomes {1, 500000000}.
        const int64_t nanos = std::max<int64_t>(0, timeout->count());
        limit.tv_sec = time_t(nanos / 1'000'000'000);
        limit.tv_nsec = long(nanos % 1'000'000'000);
    }
    int count;
    do {
        count = ::ppoll(fds.data(), fds.size(), timeout ? &limit : nullptr, nullptr);
    } while (count < 0 && errno == EINTR);
    Events events;
    if (count > 0 && fds[0].revents != 0) events = take();
    if (count > 0 && fds[1].revents != 0) {
        drain(borrowerWakeup_);
        events.woken = true;
    }
    return events;
}

// Takes what is ready now, without waiting.
SocketPoller::Events SocketPoller::take() {
    // At most 32 events are taken per call; further ready descriptors stay pending for the next
    // take().
    std::array<epoll_event, 32> ready{};
    int count;
    do {
        count = ::epoll_wait(ready_, ready.data(), int(ready.size()), 0);
    } while (count < 0 && errno == EINTR);
    Events events;
    for (int i = 0; i < count; ++i) {
        const int fd = ready[size_t(i)].data.fd;
        const uint32_t flags = ready[size_t(i)].events;
        if (fd == timer_) {
            drain(timer_);
            events.timerDue = true;
        } else {
            events.sockets.push_back(Ready{fd, (flags & EPOLLIN) != 0, (flags & EPOLLOUT) != 0,
                                           (flags & (EPOLLERR | EPOLLHUP)) != 0});
        }
    }
    return events;
}

}  // namespace platform
