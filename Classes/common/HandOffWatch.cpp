/*
 * Schedules a hand-off on its first counted hit and runs it at once on later ones.
 */
#include "Classes/common/HandOffWatch.h"
#include "Platform/UIKit/Speaker.h"

bool HandOffWatch::hit(int& counter, const std::string& handOff, platform::Duration delay,
                       std::function<void()> run) {
    if (counter < 1) {
        ++counter;
        pending_[handOff] = platform::postAfterSpeaking(delay, std::move(run));
        return true;
    }
    pending_.erase(handOff);  // cancels the pending run, if any
    run();
    return false;
}

bool HandOffWatch::isPending(const std::string& handOff) const {
    const auto found = pending_.find(handOff);
    // A run that has already fired leaves an entry whose timer is no longer valid, so it counts as
    // not pending.
    return found != pending_.end() && found->second.isValid();
}
