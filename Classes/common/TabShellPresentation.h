#pragma once

#include <functional>
#include <memory>

#include "Classes/common/MainScreenRoutes.h"

namespace platform {
class ViewController;
}

// A screen that keeps the front of its window while it shows: the unlock presented when the user
// comes back to the app. A presentation always lands on top of the chain, so a screen beneath it
// that presented something (a web page's refresh, a late answer) would put it over the lock;
// instead, what the screens beneath ask for is handed to this screen, which runs it once it has
// let the user in.
class FrontKeepingScreen {
public:
    virtual ~FrontKeepingScreen() = default;

    // Whether it stands in front now: presented over other screens, not yet left.
    virtual bool keepsFront() const = 0;
    // Keeps `present` and runs it once, after the screen has taken itself away for the right
    // user; drops it when the screen ends any other way.
    virtual void holdUntilLetIn(std::function<void()> present) = 0;
    // The session the screen guards has ended (a log-out, or a login stored over it): the screen
    // leaves the chain and drops what it holds; no way out of it runs.
    virtual void leaveWithEndedSession() = 0;
    // A new screen of its kind for the session stored now.
    virtual std::shared_ptr<platform::ViewController> makeForCurrentSession() const = 0;
};

// Presents a new tab shell from `presenter`, not animated, as every way back to the shell does.
// When a screen that keeps the front shows over the presenter, the shell waits for it: it is
// presented from the presenter once that screen lets the user in, if the presenter still exists.
void presentTabShell(platform::ViewController& presenter, const MainScreenArrival& arrival = {});

// Whether the session that just began is locked with its user's own gesture.
enum class NewSessionLock { off, ownGesture };

// For the answers that end a session or start a new one (a log-out, a login, a registration's
// automatic login): a screen keeping the front over the presenter goes with the session it
// guarded, and the new shell is presented at once; when the new session is locked with its own
// gesture, a new such screen for it comes in front of the shell, so that the earlier user's
// pattern never opens the new user's shell. With nothing keeping the front, the shell is simply
// presented.
void presentTabShellForNewSession(platform::ViewController& presenter, const MainScreenArrival& arrival,
                                  NewSessionLock lock);
