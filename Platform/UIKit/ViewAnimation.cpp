// The animation side of View: end states are applied at once and only recorded.
#include <algorithm>
#include <chrono>
#include <utility>

#include "Platform/UIKit/AnimationLog.h"
#include "Platform/UIKit/View.h"

namespace platform {

namespace {

// The record of the animation block being run, to which changed views add themselves.
AnimationRecord*& activeAnimation() {
    // A function-local static, so every caller shares one pointer; null means no block is running,
    // and noteAnimatedChange then records nothing.
    static AnimationRecord* active = nullptr;
    return active;
}

// Negative spans are clamped to zero before seconds are converted to Duration: -0.2 gives zero,
// 0.25 gives a quarter second.
Duration nonNegativeDuration(double value) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(std::max(value, 0.0)));
}

// Makes `record` (or none) the animation block that changes are noted in, for a scope.
class ActiveAnimationScope {
public:
    // Keeps the pointer it replaces, so a nested block restores the outer one when its scope ends;
    // a null record hides any block.
    explicit ActiveAnimationScope(AnimationRecord* record)
        : outer_(std::exchange(activeAnimation(), record)) {}
    ~ActiveAnimationScope() { activeAnimation() = outer_; }
    ActiveAnimationScope(const ActiveAnimationScope&) = delete;
    ActiveAnimationScope& operator=(const ActiveAnimationScope&) = delete;

private:
    AnimationRecord* outer_;
};

// The record lives in this frame while `changes` runs, so the views changed there add themselves
// to it; it goes to the log only afterwards, with that list filled.
void runAnimation(AnimationRecord record, const std::function<void()>& changes,
                  std::function<void(bool)> completion) {
    ActiveAnimationScope scope(&record);
    if (changes) changes();
    // Read before the record is moved into the log on the next line.
    const double total = record.delay + record.duration;
    AnimationLog::shared().record(std::move(record));
    if (completion) {
        // The completion always gets true here; it is posted to the main run loop after delay +
        // duration, or after zero when that sum is negative.
        RunLoop::main().postAfter(nonNegativeDuration(total),
                                  [completion = std::move(completion)] { completion(true); });
    }
}

}  // namespace

// Outside a block nothing is noted. A motion sets restsAt_ to the later of its old value and now +
// delay + duration: with restsAt_ 2.0 s, now 1.0 s, delay 0.5 and duration 0.3 the end is 1.8 s,
// so restsAt_ stays 2.0 s. An appearance change only lists the view.
void View::noteAnimatedChange(AnimatedChange change) {
    AnimationRecord* active = activeAnimation();
    if (!active) return;
    if (change == AnimatedChange::motion) {
        const Duration end =
            Clock::current().monotonicNow() + nonNegativeDuration(active->delay + active->duration);
        restsAt_ = std::max(restsAt_, end);
    }
    // A view with no shared owner is not listed, and a view already in the record is not added
    // twice.
    const auto self = sharedSelf<View>();
    if (!self || active->involves(*self)) return;
    active->views.push_back(self);
}

void View::animate(double duration, const std::function<void()>& changes,
                   std::function<void(bool)> completion) {
    // The two-argument form is the same with no delay.
    animate(duration, 0, changes, std::move(completion));
}

void View::animate(double duration, double delay, const std::function<void()>& changes,
                   std::function<void(bool)> completion) {
    AnimationRecord record;
    record.duration = duration;
    record.delay = delay;
    runAnimation(std::move(record), changes, std::move(completion));
}

// Named blocks have no delay; the name goes into the record.
void View::animateNamed(const std::string& name, double duration, const std::function<void()>& changes,
                        std::function<void(bool)> completion) {
    AnimationRecord record;
    record.name = name;
    record.duration = duration;
    runAnimation(std::move(record), changes, std::move(completion));
}

void View::animateNamed(const std::string& name, double duration, const Transition& transition,
                        const std::function<void()>& changes, std::function<void(bool)> completion) {
    AnimationRecord record;
    record.name = name;
    record.duration = duration;
    record.transition = transition.kind;
    record.transitionView = transition.view;
    record.transitionCached = transition.cache;
    runAnimation(std::move(record), changes, std::move(completion));
}

void View::addAnimation(const std::string& key, double duration, const std::function<void()>& finalState,
                        std::function<void(bool)> completion) {
    // An animation running under the same key is stopped first, and its completion gets false on a
    // later turn.
    if (animations_.count(key)) finishKeyedAnimation(key, false);
    if (finalState) {
        // A layer's animation, even one started inside an animation block, holds no touches
        // back: its end state is no change of the block.
        ActiveAnimationScope outsideAnyBlock(nullptr);
        finalState();
    }
    AnimationRecord record;
    record.name = key;
    record.duration = duration;
    // The keyed record names only this view and is logged on its own, not added to any running
    // block.
    if (auto self = sharedSelf<View>()) record.views.push_back(self);
    AnimationLog::shared().record(std::move(record));

    // A fresh entry, since any old one was erased above; the timer captures a weak pointer, so a
    // view already destroyed is not touched when it fires.
    KeyedAnimation& animation = animations_[key];
    animation.completion = std::move(completion);
    animation.timer =
        RunLoop::main().postAfter(nonNegativeDuration(duration), [weak = weakSelf<View>(), key] {
            if (const auto view = weak.lock()) view->finishKeyedAnimation(key, true);
        });
}

// An unknown key does nothing, so a timer firing after removal is ignored. The entry is erased
// before its completion runs, so a completion that adds an animation under the same key keeps the
// new one.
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

// Goes over a copy of the keys, since each finishKeyedAnimation erases from the map.
void View::removeAllAnimations() {
    for (const auto& key : animationKeys()) finishKeyedAnimation(key, false);
}

bool View::isMoving() const {
    return isMovingAt(Clock::current().monotonicNow());
}

// Strictly before the end: at restsAt_ itself the view is at rest, and a view never moved
// (restsAt_ 0) is always at rest.
bool View::isMovingAt(Duration moment) const {
    return moment < restsAt_;
}

// The latest end over the whole subtree: with this view resting 1 s ago and a subview moving 2 s
// more, the result is 2 s; an end already past gives a negative span, clamped to zero.
Duration View::timeUntilAtRest() const {
    Duration left = restsAt_ - Clock::current().monotonicNow();
    for (const auto& subview : subviews_) left = std::max(left, subview->timeUntilAtRest());
    return std::max(left, Duration::zero());
}

// The time left is read again after each pass, since completions may start new motions: 3 s left,
// then a new 9 s motion, gives passes of 3 s and min(9, 10 - 3) = 7 s, and the loop stops at 10 s
// waited.
void waitUntilAtRest(const View& root, const std::function<void(Duration)>& pass) {
    constexpr Duration kLongestMotion = std::chrono::seconds(10);
    Duration waited{0};
    for (Duration left; (left = root.timeUntilAtRest()) > Duration::zero() && waited < kLongestMotion;) {
        const Duration step = std::min(left, kLongestMotion - waited);
        pass(step);
        waited += step;
    }
}

// In std::map order, so the keys come out sorted.
std::vector<std::string> View::animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : animations_) keys.push_back(entry.first);
    return keys;
}

// No final state and no completion; a shake started during another replaces it under the same key.
void View::shake() {
    addAnimation("shake", 0.5);
}

}  // namespace platform
