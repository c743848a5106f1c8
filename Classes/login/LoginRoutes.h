#pragma once

#include <memory>

namespace platform {
class ViewController;
}

// The login folder's screens, for the folders that open them.

// The login screen (LoginProViewController).
std::shared_ptr<platform::ViewController> makeLoginProViewController();

// The "no login token" rule of a screen that needs a login, before each of its actions: true when
// a login is stored; otherwise the login screen opens and the action stops (false). A session the
// server ended (its code 6 with `logined` 0, which the request road cleared) lands here too. The
// login screen is pushed over the screen, not animated, as the purchase checks push it; a screen
// at the root of its stack, or filling that root as its child (the 我的 tab's account page), is
// replaced by it, as a tab shell without a login shows it.
bool loggedInOrLogin(platform::ViewController& screen);

// The login screen takes the place of `screen` (or of the screen it fills as a child) on its
// stack, not animated: for a screen that has nothing left to show or do once the session has
// ended, so that going back from the login never returns to it (only to what lies beneath, which
// follows its own rule without a login). Screens pushed over it go too. Without a stack, nothing
// happens.
void showLoginInPlaceOf(platform::ViewController& screen);

// The registration screen (RegisterProViewController).
std::shared_ptr<platform::ViewController> makeRegisterProViewController();

// The older registration screen of the storyboard launch screen (RegisterViewController).
std::shared_ptr<platform::ViewController> makeRegisterViewController();
