#include "Platform/Foundation/DispatchQueue.h"

#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/ProcessSlot.h"

namespace platform {

namespace {

detail::ProcessSlot<DispatchQueue>& globalSlot() {
    static detail::ProcessSlot<DispatchQueue> slot;
    return slot;
}

}  // namespace

DispatchQueue::DispatchQueue(std::string label, bool manual)
    : label_(std::move(label)), manual_(manual), loop_(std::make_shared<RunLoop>()) {}

std::shared_ptr<DispatchQueue> DispatchQueue::makeThreaded(std::string label) {
    std::shared_ptr<DispatchQueue> queue(new DispatchQueue(std::move(label), false));
    // The thread holds the loop itself, so a worker that outlives its queue object (the queue
    // was dropped by its own work) still runs on a live loop until it sees the stop.
    queue->worker_ = std::thread([loop = queue->loop_, label = queue->label_] {
        for (;;) {
            // A task that throws is skipped: it must not end the process nor the queue's
            // other work. Its message is not logged, it may hold data.
            try {
                loop->run();
                return;
            } catch (...) {
                Log::error("a task on the background queue \"" + label +
                           "\" failed with an exception; skipped");
            }
        }
    });
    return queue;
}

std::shared_ptr<DispatchQueue> DispatchQueue::makeManual(std::string label) {
    return std::shared_ptr<DispatchQueue>(new DispatchQueue(std::move(label), true));
}

DispatchQueue::~DispatchQueue() {
    if (!worker_.joinable()) return;
    // Work not yet started is dropped, and work it would queue is refused, so a task that
    // queues itself again cannot keep the worker going.
    loop_->close();
    if (worker_.get_id() == std::this_thread::get_id()) {
        worker_.detach();
    } else {
        worker_.join();
    }
}

bool DispatchQueue::isCurrentThread() const {
    return !manual_ && worker_.get_id() == std::this_thread::get_id();
}

DispatchQueue& DispatchQueue::global() {
    return *globalShared();
}

std::shared_ptr<DispatchQueue> DispatchQueue::globalShared() {
    return globalSlot().get([] { return makeThreaded("global"); });
}

std::shared_ptr<DispatchQueue> DispatchQueue::installGlobal(std::shared_ptr<DispatchQueue> queue) {
    return globalSlot().exchange(std::move(queue));
}

void DispatchQueue::toMain(Task task) {
    RunLoop::main().post(std::move(task));
}

}  // namespace platform
