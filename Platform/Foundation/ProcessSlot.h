#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace platform::detail {

// Holds one process-wide object of the platform (the main run loop's neighbours: the default
// notification centre, the standard user defaults, the shared HTTP client, the main screen,
// the text measurer, ...): made on first use, replaceable by tests and by the programs that
// supply real services. Every reading and replacing goes through one lock, so a background
// thread never sees half an installation.
//
// The slot itself lives as long as the static that holds it; a slot that threads may still
// read while the process exits (the clock's) is made with `new` and never destroyed.
template <class T, class Default = T>
class ProcessSlot {
public:
    ProcessSlot() = default;
    ProcessSlot(const ProcessSlot&) = delete;
    ProcessSlot& operator=(const ProcessSlot&) = delete;

    // The installed object; when there is none, a `Default` made now stays installed.
    std::shared_ptr<T> get() {
        return get([] { return std::make_shared<Default>(); });
    }
    // The same with the default made by `makeDefault()` (called under the lock).
    template <class MakeDefault>
    std::shared_ptr<T> get(MakeDefault&& makeDefault) {
        std::lock_guard lock(mutex_);
        if (!object_) object_ = makeDefault();
        return object_;
    }
    // The installed object as it is: null when none is.
    std::shared_ptr<T> installed() const {
        std::lock_guard lock(mutex_);
        return object_;
    }

    // Installing nothing puts a fresh default object back at once.
    void install(std::shared_ptr<T> object) {
        if (!object) object = std::make_shared<Default>();
        exchange(std::move(object));
    }
    // Puts `object` in place as it is (nothing: the next get() makes the default then) and
    // returns the one before, null when none was made yet. The one before is released by the
    // caller, outside the lock.
    std::shared_ptr<T> exchange(std::shared_ptr<T> object) {
        std::lock_guard lock(mutex_);
        return std::exchange(object_, std::move(object));
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<T> object_;
};

}  // namespace platform::detail
