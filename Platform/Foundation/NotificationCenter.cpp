/*
 * Keeps a list of named observers behind one mutex and delivers posts synchronously. Each observer
 * has a shared removed flag, which its token or removeObserver sets, and may have a weak owner;
 * isLive combines both. post copies the matching live observers under the lock and then calls
 * their handlers outside it, so handlers may add or remove observers. For each receiver it
 * rechecks the flag and locks the owner before the call. Dead entries are pruned when an observer
 * is added or removed, not during posts. The default centre lives in a process slot that makes one
 * on first use.
 */
#include "Platform/Foundation/NotificationCenter.h"

#include <algorithm>

#include "Platform/Foundation/ProcessSlot.h"

namespace platform {

struct NotificationCenter::Observer {
    std::string name;
    Handler handler;
    // Owner-held observers die with their owner; token-held ones when the token says so.
    bool hasOwner = false;
    std::weak_ptr<const void> owner;
    // Shared with the ObserverToken, so the token can end the observer without reaching the centre
    // or taking its lock.
    std::shared_ptr<std::atomic<bool>> removed = std::make_shared<std::atomic<bool>>(false);

    bool isLive() const { return !*removed && (!hasOwner || !owner.expired()); }
};

namespace {

// Compares control blocks rather than pointers, so it still matches an owner that has already
// expired. Neither weak pointer orders before the other only when they share ownership.
bool sameOwner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

detail::ProcessSlot<NotificationCenter>& defaultSlot() {
    static detail::ProcessSlot<NotificationCenter> slot;
    return slot;
}

}  // namespace

// The token's own observer is ended before the other's is taken over. The moved-from token is left
// empty, so its destructor ends nothing.
ObserverToken& ObserverToken::operator=(ObserverToken&& other) noexcept {
    if (this != &other) {
        reset();
        removed_ = std::move(other.removed_);
    }
    return *this;
}

void ObserverToken::reset() {
    if (removed_) *removed_ = true;
    removed_.reset();
}

bool ObserverToken::isActive() const {
    return removed_ && !*removed_;
}

NotificationCenter& NotificationCenter::defaultCenter() {
    return *defaultShared();
}

std::shared_ptr<NotificationCenter> NotificationCenter::defaultShared() {
    return defaultSlot().get();
}

void NotificationCenter::installDefault(std::shared_ptr<NotificationCenter> center) {
    defaultSlot().exchange(std::move(center));
}

void NotificationCenter::add(std::shared_ptr<Observer> observer) {
    std::lock_guard lock(mutex_);
    // Dropping the dead here keeps the list short without a separate sweep.
    std::erase_if(observers_, [](const auto& entry) { return !entry->isLive(); });
    observers_.push_back(std::move(observer));
}

void NotificationCenter::addObserver(std::weak_ptr<const void> owner, std::string name, Handler handler) {
    auto observer = std::make_shared<Observer>();
    observer->name = std::move(name);
    observer->handler = std::move(handler);
    observer->hasOwner = true;
    observer->owner = std::move(owner);
    add(std::move(observer));
}

ObserverToken NotificationCenter::addObserver(std::string name, Handler handler) {
    auto observer = std::make_shared<Observer>();
    observer->name = std::move(name);
    observer->handler = std::move(handler);
    ObserverToken token(observer->removed);
    add(std::move(observer));
    return token;
}

void NotificationCenter::removeObserver(const std::weak_ptr<const void>& owner) {
    std::lock_guard lock(mutex_);
    for (const auto& observer : observers_) {
        if (observer->hasOwner && sameOwner(observer->owner, owner)) *observer->removed = true;
    }
    std::erase_if(observers_, [](const auto& entry) { return !entry->isLive(); });
}

void NotificationCenter::removeObserver(const std::weak_ptr<const void>& owner, std::string_view name) {
    std::lock_guard lock(mutex_);
    for (const auto& observer : observers_) {
        if (observer->hasOwner && observer->name == name && sameOwner(observer->owner, owner)) {
            *observer->removed = true;
        }
    }
    std::erase_if(observers_, [](const auto& entry) { return !entry->isLive(); });
}

void NotificationCenter::post(std::string_view name, std::shared_ptr<void> object, Value userInfo) {
    std::vector<std::shared_ptr<Observer>> receivers;
    {
        std::lock_guard lock(mutex_);
        for (const auto& observer : observers_) {
            if (observer->name == name && observer->isLive()) receivers.push_back(observer);
        }
    }
    const Notification notification{std::string(name), std::move(object), std::move(userInfo)};
    for (const auto& observer : receivers) {
        // A handler earlier in this post may have removed this observer or ended its owner.
        if (*observer->removed) continue;
        // Holding the locked owner for the call keeps it alive while its handler runs, even if
        // every other reference is dropped meanwhile.
        std::shared_ptr<const void> keepAlive;
        if (observer->hasOwner) {
            keepAlive = observer->owner.lock();
            if (!keepAlive) continue;
        }
        observer->handler(notification);
    }
}

// Only live entries are counted, because dead ones stay in the list until the next add or remove.
size_t NotificationCenter::observerCount(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return size_t(std::count_if(observers_.begin(), observers_.end(),
                                [&](const auto& entry) { return entry->name == name && entry->isLive(); }));
}

}  // namespace platform
