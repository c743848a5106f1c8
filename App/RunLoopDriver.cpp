/*
 * Lets Qt's thread drive the platform run loop. A wake-up from any thread queues a single pump
 * onto this object's thread. A pump runs the ready tasks, calls afterWork if any ran, and arms a
 * single-shot precise timer for the next deadline. The destructor removes the wake handler so the
 * loop stops calling into this object.
 */
#include "App/RunLoopDriver.h"

#include <QMetaObject>
#include <chrono>

#include "Platform/Foundation/RunLoop.h"

RunLoopDriver::RunLoopDriver(platform::RunLoop& loop, std::function<void()> afterWork)
    : loop_(loop), afterWork_(std::move(afterWork)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { pump(); });
    loop_.setWakeHandler([this] { wake(); });
    wake();
}

RunLoopDriver::~RunLoopDriver() {
    loop_.setWakeHandler({});
}

void RunLoopDriver::wake() {
    // Any thread: one queued pump is enough for any number of wake-ups.
    if (wakePending_.exchange(true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is cleared before pumping, so a wake that arrives during the pump queues
            // another pass instead of being lost.
            wakePending_ = false;
            pump();
        },
        Qt::QueuedConnection);
}

size_t RunLoopDriver::pump() {
    const size_t ran = loop_.runUntilIdle();
    if (ran > 0 && afterWork_) afterWork_();
    if (const auto next = loop_.timeUntilNextTimer()) {
        using namespace std::chrono;
        const auto ms = duration_cast<milliseconds>(*next).count();
        // The deadline is clamped to between 0 and 24 hours so the int QTimer takes cannot
        // overflow; a longer wait simply pumps early and re-arms.
        timer_.start(int(std::clamp<long long>(ms, 0, 24LL * 3600 * 1000)));
    } else {
        timer_.stop();
    }
    return ran;
}
