#pragma once

#include <memory>

class Reply;

namespace platform {
class ViewController;
}

// The login folder's screens, for the folders that open them.

// The login screen (LoginProViewController).
std::shared_ptr<platform::ViewController> makeLoginProViewController();

// The "no login token" rule of a screen that needs a login, before each of its actions: true when
// a login is stored; otherwise the login screen takes the screen's place (showLoginInPlaceOf) and
// the action stops (false). A session the server ended (its code 6 with `logined` 0, which the
// request road cleared) lands here too. Going back from the login then leads beneath the screen,
// never back into a page that needs the session that ended.
bool loggedInOrLogin(platform::ViewController& screen);

// The login screen takes the place of `screen` (or of the screen it fills as a child) on its
// stack, not animated: for a screen that has nothing left to show or do once the session has
// ended, so that going back from the login never returns to it (only to what lies beneath, which
// follows its own rule without a login). Screens pushed over it go too. Without a stack, nothing
// happens.
void showLoginInPlaceOf(platform::ViewController& screen);

// For a screen that needs a login, at the ending of one of its requests: true when the server
// answered that the session has ended (code 6 with `logined` 0: the request road cleared the
// session it carried, whatever the request's toasts) and no login is stored now. The screen then
// says nothing of the failure (a message drawn from it would be wrong): the login screen takes
// its place while the user looks at it, else at its next action or return.
bool sessionEndedUnder(platform::ViewController& screen, const Reply& reply);

// For a screen that needs a login, as it appears: true when no login is stored (the session ended
// while another screen showed). The login screen then takes its place once the appearance is
// over, and the screen loads nothing.
bool loginInPlaceWithoutSession(platform::ViewController& screen);

// The same, only when the screen comes back into view (any appearance after its first): the
// session ended while a screen it opened showed, which may have given its own place to the login.
// A first appearance without a login follows the screen's own rule at its next action.
class LoginOnReturn {
public:
    bool withoutSession(platform::ViewController& screen);

private:
    bool appeared_ = false;
};

// The registration screen (RegisterProViewController).
std::shared_ptr<platform::ViewController> makeRegisterProViewController();

// The older registration screen of the storyboard launch screen (RegisterViewController).
std::shared_ptr<platform::ViewController> makeRegisterViewController();
