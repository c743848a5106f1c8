#pragma once

#include <functional>
#include <map>
#include <string>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/RunLoop.h"

// How a web-page screen answers a page that navigates to one of its watched addresses (a
// cashier's return address, a page's marker): the first hit counted on a counter schedules the
// hand-off on the main run loop after `delay` and lets the load go on, so the page underneath
// keeps loading while the hand-off opens its screen; every later hit cancels a run of the same
// hand-off that is still pending, runs it at once and refuses the load. Two quick hits
// therefore open the hand-off's screen once, never twice.
//
// Counters belong to the screen (they count across reloads and are never reset); pending runs
// belong to the watch and are cancelled when it goes, so a hand-off never runs for a screen
// that is gone.
class HandOffWatch {
public:
    // Returns whether the load goes on.
    bool hit(int& counter, const std::string& handOff, platform::Duration delay, std::function<void()> run);

    // Whether a run of the hand-off is scheduled and has not run yet.
    bool isPending(const std::string& handOff) const;

private:
    std::map<std::string, platform::ScopedTimer> pending_;
};
