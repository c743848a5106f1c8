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
// a login is stored; otherwise the screen's stack gives way to the login (giveWayToLogin) and the
// action stops (false). A session the server ended lands here too.
bool requireLogin(platform::ViewController& screen);

// The stack `screen` is on gives way to the login: the login screen takes the place of the
// stack's first entry that needs a login, or of the entry `screen` is (or fills as a child) when
// that is lower, not animated; everything above goes, nothing is kept, so going back from the
// login never returns into a page of the ended session. Without a stack, nothing happens.
void giveWayToLogin(platform::ViewController& screen);

// For a screen that needs a login, at the ending of one of its requests: true when the server
// answered that the user is logged out (code 6: with `logined` 0 the request road cleared the
// session it carried, whatever the request's toasts; with `logined` 1 no one was logged in) and
// no login is stored now. The screen then stops quietly: a message drawn from the failure would
// be wrong, and the login is on its way (the navigation stacks answer the end themselves).
bool answeredLoggedOut(const Reply& reply);

// The registration screen (RegisterProViewController).
std::shared_ptr<platform::ViewController> makeRegisterProViewController();

// The older registration screen of the storyboard launch screen (RegisterViewController).
std::shared_ptr<platform::ViewController> makeRegisterViewController();
