#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>

namespace platform {
class RunLoop;
}

// Lets Qt's event loop drive the platform's main run loop: work posted from any thread wakes
// the Qt thread, which runs what is ready; the next timer's deadline arms a Qt timer. After
// each pass that did something, `afterWork` runs (the window host repaints).
class RunLoopDriver : public QObject {
public:
    RunLoopDriver(platform::RunLoop& loop, std::function<void()> afterWork);
    ~RunLoopDriver() override;

    // Runs what is ready now and arms the timer for what comes next. Returns how many tasks ran.
    size_t pump();

private:
    void wake();

    platform::RunLoop& loop_;
    std::function<void()> afterWork_;
    QTimer timer_;
    std::atomic<bool> wakePending_{false};
};
