#pragma once

#include <memory>

class TipsViewDelegate;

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
    // The forgot-gesture button: the confirmation overlay over the whole window.
    static void LockViewResetDidClick(const std::weak_ptr<TipsViewDelegate>& delegate);

    // The launch pages' navigation stack becomes the window's root, with a new login screen
    // pushed on it.
    static void showLoginScreen();
};
