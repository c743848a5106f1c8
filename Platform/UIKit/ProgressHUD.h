#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/RunLoop.h"

namespace platform {

class HeldSpinnerBoard;
class ViewController;

namespace detail {
struct SpinnerHold;
}

// What covers the screen behind a progress HUD while it shows.
enum class HUDMaskType { None, Clear, Black };

// The process-wide progress HUD: a spinner with a status line, or a success / error / info
// toast that hides itself. One shows at a time; showing anything replaces what is showing (so
// a toast replaces a spinner). The window draws it above everything else; tests read state().
//
// An error or info toast is a failure or a refusal, and belongs to the screen whose code says
// it (currentSpeaker: the screen a request's ending is handled for; else the screen in front):
//   - its screen not in front (a page over it, the unlock, another tab): it shows nowhere; a
//     request that moves money keeps its latest one, said once the screen is in front again;
//   - its screen gone for good: it shows nowhere;
//   - said as a request's (Speaker::request), while a spinner is held for another request on a
//     screen in front (HeldSpinner): it does not take that one's place, and is not kept; its own
//     request's spinner it replaces.
// Code that speaks for no request (a user's tap, typing, a screen's loading) shows at once,
// over any spinner. A success toast shows at once too: a screen says it as it pops itself, for the page
// beneath. Once what shows has had its time, or is taken down, what waits for a screen in front
// shows: a refusal kept for its return, else the newest spinner held for it.
class ProgressHUD {
public:
    enum class Kind { Spinner, Success, Error, Info };

    struct Item {
        Kind kind = Kind::Spinner;
        std::string status;
        HUDMaskType mask = HUDMaskType::None;
        // The screen that showed it: the one in front on the key window at the time.
        std::weak_ptr<ViewController> owner;
        // Which showing this is: each one counts up from 1, so that whoever showed an item can
        // tell later whether it is still the one showing.
        uint64_t number = 0;
        // The held spinner it shows (HeldSpinner) and the request that holds it; 0 for any other
        // item.
        uint64_t held = 0;
        uint64_t request = 0;
    };

    // The class-level calls screens use.
    static void show(HUDMaskType mask = HUDMaskType::None) { showWithStatus("", mask); }
    static void showWithStatus(const std::string& status, HUDMaskType mask = HUDMaskType::None);
    static void showSuccessWithStatus(const std::string& status, HUDMaskType mask = HUDMaskType::None);
    static void showErrorWithStatus(const std::string& status, HUDMaskType mask = HUDMaskType::None);
    static void showInfoWithStatus(const std::string& status, HUDMaskType mask = HUDMaskType::None);
    static void dismiss();
    // Takes down what shows now when `screen` (or a screen inside it) showed it; another
    // screen's HUD stays. A screen that goes away calls this so that what it showed does not
    // outlive it, without wiping what the screen that replaced it shows.
    static void dismissShownBy(const ViewController& screen);
    // The same for a spinner only: a toast stays its time.
    static void dismissSpinnerShownBy(const ViewController& screen);
    static bool isVisible();

    // What is showing now, if anything.
    static const Item* current();
    // Everything shown since the process (or the test) began, oldest first.
    static const std::vector<Item>& history();

    // How long a toast stays: longer texts stay longer, between 1.5 and 5 seconds.
    static Duration toastDuration(const std::string& status);

    // The process-wide instance; tests install a fresh one.
    static ProgressHUD& shared();
    static std::shared_ptr<ProgressHUD> sharedPtr();
    // Installing nothing puts a fresh, hidden HUD in place.
    static void install(std::shared_ptr<ProgressHUD> hud);

private:
    friend class HeldSpinnerBoard;
    // A refusal kept until its screen is in front again.
    struct Kept {
        std::weak_ptr<ViewController> screen;
        Item item;
    };

    // An error or info toast, shown where its speaker's words belong.
    void say(Item item);
    void present(Item item, std::weak_ptr<ViewController> owner);
    // Hides what shows, then (unless told to wait) shows what waits for a screen in front.
    void hide(bool showWhatWaitsNow = true);
    void showWhatWaits();
    // The kept refusal of `screen` (or of any screen in front, for none), said now; false when
    // there is none.
    bool sayKept(const ViewController* screen);

    std::unique_ptr<Item> current_;
    uint64_t shown_ = 0;  // the number of the latest item
    std::vector<Item> history_;
    ScopedTimer hideTimer_;
    std::vector<Kept> kept_;
    // The spinners held for requests, oldest first (HeldSpinner).
    std::vector<std::weak_ptr<detail::SpinnerHold>> held_;
};

}  // namespace platform
