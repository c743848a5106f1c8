#pragma once

namespace platform {
class ViewController;
}

// What a screen on a navigation stack is to the user's session. When the session ends (the
// server ended it, or answered that no one is logged in), the login screen takes the place of
// the first entry of a stack that needs a login, and everything above it goes: going back never
// shows a page of the ended session. An entry that holds other screens (a pager, the 我的 page
// around its table) says it for its children; a child says nothing.

// A screen that shows the user's own account or acts for the user: it has nothing to show once
// the session has ended.
class LoginRequiredScreen {
public:
    virtual ~LoginRequiredScreen() = default;
    // Whether it needs the login now (a container whose session page comes and goes says so).
    virtual bool needsLogin() const { return true; }
};

// A screen that shows what the server did with the user's money, or whose request may have moved
// it (a result, a cashier whose post may have paid, a "being checked" state). While the user is
// on it, the session's end leaves it above the login, saying what the server accepted; so does a
// result its money request brings after the end while it stays there. Once the user leaves it
// (a tap, a page over it that has shown what it loaded, a long absence) it goes, for good.
class MoneyOutcomeScreen : public LoginRequiredScreen {
public:
    virtual bool holdsMoneyOutcome() const = 0;
    // Whether it still holds its outcome for the user beneath `cover`, the page in front of it:
    // only under a page its own flow opened over it without a tap of the user, while that page
    // has not shown its first answer (what the user last read is still this screen).
    virtual bool holdsMoneyOutcomeUnder(const platform::ViewController& /*cover*/) const { return false; }
};
