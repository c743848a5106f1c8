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
// a login is stored; otherwise the login screen takes its place (showLoginInPlaceOf) and the
// action stops (false). A session the server ended lands here too.
bool loggedInOrLogin(platform::ViewController& screen);

// The login screen takes the place of the first entry of `screen`'s stack that needs a login, no
// higher than the entry `screen` is (or fills as a child), not animated; everything above goes,
// so going back from the login never returns into a page of the ended session. Without a stack,
// nothing happens.
void showLoginInPlaceOf(platform::ViewController& screen);

// For a screen that needs a login, at the ending of one of its requests: true when the server
// answered that the session has ended (code 6: with `logined` 0 the request road cleared the
// session it carried, whatever the request's toasts; with `logined` 1 no one was logged in) and
// no login is stored now. The screen then stops quietly: a message drawn from the failure would
// be wrong, and the login is on its way (the navigation stacks answer the end themselves).
bool sessionEnded(const Reply& reply);

// The registration screen (RegisterProViewController).
std::shared_ptr<platform::ViewController> makeRegisterProViewController();

// The older registration screen of the storyboard launch screen (RegisterViewController).
std::shared_ptr<platform::ViewController> makeRegisterViewController();
