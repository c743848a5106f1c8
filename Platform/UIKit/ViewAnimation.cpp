// The animation side of View: end states are applied at once and only recorded.
#include <algorithm>
#include <chrono>

#include "Platform/UIKit/AnimationLog.h"
#include "Platform/UIKit/View.h"

namespace platform {

namespace {

// The record of the animation block being run, to which changed views add themselves.
AnimationRecord*& activeAnimation() {
    static AnimationRecord* active = nullptr;
    return active;
}

Duration nonNegativeDuration(double value) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(std::max(value, 0.0)));
}

void runAnimation(AnimationRecord record, const std::function<void()>& changes,
                  std::function<void(bool)> completion) {
    AnimationRecord*& active = activeAnimation();
    AnimationRecord* outer = active;
    struct Restore {
        AnimationRecord*& slot;
        AnimationRecord* value;
        ~Restore() { slot = value; }
    } restore{active, outer};
    active = &record;
    if (changes) changes();
    const double total = record.delay + record.duration;
    AnimationLog::shared().record(std::move(record));
    if (completion) {
        RunLoop::main().postAfter(nonNegativeDuration(total),
                                  [completion = std::move(completion)] { completion(true); });
    }
}

}  // namespace

void View::noteAnimatedChange() {
    AnimationRecord* active = activeAnimation();
    if (!active) return;
    const auto self = sharedSelf<View>();
    if (!self || active->involves(*self)) return;
    active->views.push_back(self);
}

void View::animate(double duration, const std::function<void()>& changes,
                   std::function<void(bool)> completion) {
    animate(duration, 0, changes, std::move(completion));
}

void View::animate(double duration, double delay, const std::function<void()>& changes,
                   std::function<void(bool)> completion) {
    AnimationRecord record;
    record.duration = duration;
    record.delay = delay;
    runAnimation(std::move(record), changes, std::move(completion));
}

void View::animateNamed(const std::string& name, double duration, const std::function<void()>& changes,
                        std::function<void(bool)> completion) {
    AnimationRecord record;
    record.name = name;
    record.duration = duration;
    runAnimation(std::move(record), changes, std::move(completion));
}

void View::addAnimation(const std::string& key, double duration, const std::function<void()>& finalState,
                        std::function<void(bool)> completion) {
    if (animations_.count(key)) finishKeyedAnimation(key, false);
    if (finalState) finalState();
    AnimationRecord record;
    record.name = key;
    record.duration = duration;
    if (auto self = sharedSelf<View>()) record.views.push_back(self);
    AnimationLog::shared().record(std::move(record));

    KeyedAnimation& animation = animations_[key];
    animation.completion = std::move(completion);
    animation.timer =
        RunLoop::main().postAfter(nonNegativeDuration(duration), [weak = weakSelf<View>(), key] {
            if (const auto view = weak.lock()) view->finishKeyedAnimation(key, true);
        });
}

void View::finishKeyedAnimation(const std::string& key, bool finished) {
    const auto found = animations_.find(key);
    if (found == animations_.end()) return;
    auto completion = std::move(found->second.completion);
    animations_.erase(found);
    if (!completion) return;
    if (finished) {
        completion(true);
    } else {
        // A stopped animation reports on the next turn of the run loop, never inside the call
        // that stopped it.
        RunLoop::main().post([completion = std::move(completion)] { completion(false); });
    }
}

void View::removeAnimation(const std::string& key) {
    finishKeyedAnimation(key, false);
}

void View::removeAllAnimations() {
    for (const auto& key : animationKeys()) finishKeyedAnimation(key, false);
}

std::vector<std::string> View::animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : animations_) keys.push_back(entry.first);
    return keys;
}

void View::shake() {
    addAnimation("shake", 0.5);
}

}  // namespace platform
