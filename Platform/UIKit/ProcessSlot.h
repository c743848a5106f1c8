#pragma once

#include <memory>
#include <mutex>

namespace platform::detail {

// Holds one process-wide object of the platform (the main screen, the text measurer, ...):
// created on first use, replaceable by tests and by the programs that supply real services.
template <class T, class Default = T>
class ProcessSlot {
public:
    std::shared_ptr<T> get() {
        std::lock_guard lock(mutex_);
        if (!object_) object_ = std::make_shared<Default>();
        return object_;
    }
    // Installing nothing puts a fresh default object back.
    void install(std::shared_ptr<T> object) {
        std::lock_guard lock(mutex_);
        object_ = object ? std::move(object) : std::make_shared<Default>();
    }

private:
    std::mutex mutex_;
    std::shared_ptr<T> object_;
};

}  // namespace platform::detail
