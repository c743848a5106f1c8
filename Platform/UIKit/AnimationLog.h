#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class View;

// How an animation may turn over a whole view (the platform's view animation transitions).
enum class AnimationTransition { None, FlipFromLeft, FlipFromRight, CurlUp, CurlDown };

// One animation that was started: views apply their end state at once, and the animation is
// only recorded, with the views whose properties it changed.
struct AnimationRecord {
    std::string name;  // empty for a plain block animation
    double duration = 0;
    double delay = 0;
    std::vector<std::weak_ptr<View>> views;
    // The transition it plays on a whole view, and whether that view's picture is cached for it.
    AnimationTransition transition = AnimationTransition::None;
    std::weak_ptr<View> transitionView{};
    bool transitionCached = false;

    bool involves(const View& view) const;
};

// The process-wide record of animations, for tests ("the panel slid away over 0.25 s").
class AnimationLog {
public:
    static AnimationLog& shared();
    static std::shared_ptr<AnimationLog> sharedPtr();
    static void install(std::shared_ptr<AnimationLog> log);

    void record(AnimationRecord record) { records_.push_back(std::move(record)); }
    const std::vector<AnimationRecord>& records() const { return records_; }
    // The records with this name, in order.
    std::vector<AnimationRecord> named(const std::string& name) const;
    // The records that changed this view, in order.
    std::vector<AnimationRecord> involving(const View& view) const;
    void clear() { records_.clear(); }

private:
    std::vector<AnimationRecord> records_;
};

}  // namespace platform
