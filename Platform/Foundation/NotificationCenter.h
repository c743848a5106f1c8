#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/Value.h"

namespace platform {

// What an observer receives. The system's own notifications carry no object; the object,
// when given, is whatever the poster shares.
struct Notification {
    std::string name;
    std::shared_ptr<void> object;
    Value userInfo;
};

class NotificationCenter;

// Keeps one observer registered; removes it when destroyed (or on reset()). Move-only.
class ObserverToken {
public:
    ObserverToken() = default;
    ObserverToken(ObserverToken&&) noexcept = default;
    ObserverToken& operator=(ObserverToken&& other) noexcept;
    ObserverToken(const ObserverToken&) = delete;
    ObserverToken& operator=(const ObserverToken&) = delete;
    ~ObserverToken() { reset(); }
    void reset();
    bool isActive() const;

private:
    friend class NotificationCenter;
    explicit ObserverToken(std::shared_ptr<std::atomic<bool>> removed) : removed_(std::move(removed)) {}
    std::shared_ptr<std::atomic<bool>> removed_;
};

// In-process notifications by name. Delivery is synchronous, on the posting thread, to the
// observers of that name in the order they registered. An observer belongs to an owner (a
// screen, held weakly) and goes away when the owner dies, or to a token that removes it when
// destroyed. Observers added or removed by a handler during a post are safe: one removed is
// not called afterwards, one added waits for the next post.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // The process-wide centre; tests install a fresh one per test.
    static NotificationCenter& defaultCenter();
    static std::shared_ptr<NotificationCenter> defaultShared();
    static void installDefault(std::shared_ptr<NotificationCenter> center);

    // Observes `name` for as long as `owner` lives (or until removeObserver(owner)). The
    // owner is kept alive while its handler runs.
    void addObserver(std::weak_ptr<const void> owner, std::string name, Handler handler);
    // The same, with the owner handed to the handler: a screen's member is called directly.
    //   center.addObserver<HomeViewController>(self, "ruleBtnClick",
    //       [](HomeViewController& home, const Notification&) { home.ruleBtnClick(); });
    template <class Owner>
    void addObserver(const std::shared_ptr<Owner>& owner, std::string name,
                     std::function<void(Owner&, const Notification&)> handler);
    // Observes `name` for as long as the returned token lives.
    [[nodiscard]] ObserverToken addObserver(std::string name, Handler handler);

    // Removes every observer of `owner`, or only those of one name.
    void removeObserver(const std::weak_ptr<const void>& owner);
    void removeObserver(const std::weak_ptr<const void>& owner, std::string_view name);

    void post(std::string_view name, std::shared_ptr<void> object = nullptr, Value userInfo = Value());

    // Live observers of a name (owners still alive), for tests.
    size_t observerCount(std::string_view name) const;

private:
    struct Observer;
    void add(std::shared_ptr<Observer> observer);

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Observer>> observers_;
};

template <class Owner>
void NotificationCenter::addObserver(const std::shared_ptr<Owner>& owner, std::string name,
                                     std::function<void(Owner&, const Notification&)> handler) {
    std::weak_ptr<Owner> weakOwner = owner;
    addObserver(std::weak_ptr<const void>(owner), std::move(name),
                [weakOwner, handler = std::move(handler)](const Notification& notification) {
                    if (auto alive = weakOwner.lock()) handler(*alive, notification);
                });
}

}  // namespace platform
