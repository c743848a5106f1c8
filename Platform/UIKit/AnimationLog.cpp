/*
 * Keeps the process-wide animation log in a ProcessSlot and answers queries over its records.
 * Matches are found by name or by view and copied out in record order.
 */
#include "Platform/UIKit/AnimationLog.h"

#include "Platform/Foundation/ProcessSlot.h"

namespace platform {

namespace {

// A function-local static, so the slot is built on first use.
detail::ProcessSlot<AnimationLog>& animationLogSlot() {
    static detail::ProcessSlot<AnimationLog> s;
    return s;
}

}  // namespace

bool AnimationRecord::involves(const View& view) const {
    for (const auto& weak : views) {
        // Compares addresses; a view already destroyed locks to null and never matches.
        if (auto v = weak.lock(); v.get() == &view) return true;
    }
    return false;
}

AnimationLog& AnimationLog::shared() {
    return *animationLogSlot().get();
}
std::shared_ptr<AnimationLog> AnimationLog::sharedPtr() {
    return animationLogSlot().get();
}
void AnimationLog::install(std::shared_ptr<AnimationLog> log) {
    animationLogSlot().install(std::move(log));
}

std::vector<AnimationRecord> AnimationLog::named(const std::string& name) const {
    std::vector<AnimationRecord> out;
    for (const auto& r : records_) {
        // Exact match, so an empty name selects the plain block animations.
        if (r.name == name) out.push_back(r);
    }
    return out;
}

std::vector<AnimationRecord> AnimationLog::involving(const View& view) const {
    std::vector<AnimationRecord> out;
    for (const auto& r : records_) {
        if (r.involves(view)) out.push_back(r);
    }
    return out;
}

}  // namespace platform
