#pragma once

#include <memory>

class TipsViewDelegate;

namespace platform {
class ViewController;
}

// The ways out of the unlock and verify screens, the same on both.
class GestureLockExits {
public:
    GestureLockExits() = delete;

    // Logging in with another account: the lock flag goes, the session is cleared (the
    // gesture file and `kGesturePwd` stay, so the same user gets the lock back at the next
    // login), and the login screen shows.
    static void LockViewLoginDidClick();
    // A forgotten gesture confirmed, or the fifth wrong drawing: when someone is logged in,
    // their gesture is forgotten and the session cleared; in every case the login screen
    // shows.
    static void DoneBtnClick();
    // The forgot-gesture button: the confirmation overlay over the whole window, laid there for
    // `lockScreen` (a screen presented over it, the unlock on return, covers the overlay too).
    static void LockViewResetDidClick(platform::ViewController& lockScreen,
                                      const std::weak_ptr<TipsViewDelegate>& delegate);

    // The launch pages' navigation stack becomes the window's root, with a new login screen
    // pushed on it.
    static void showLoginScreen();
};
