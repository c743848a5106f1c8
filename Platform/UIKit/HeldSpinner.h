#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Speaker.h"

namespace platform {

class TextHUD;
class ViewController;

namespace detail {
struct SpinnerHold;
}

// A spinner held while a request is on its way: it turns while the request's screen is in
// front, on the progress HUD or in the window's text HUD (a dark box that covers the window and
// takes every touch while it shows).
//   - When the screen leaves the front, it goes (the life cycle takes down what a screen showed);
//     when the screen is in front again, it comes back as it was: same text, mask and place.
//   - A toast over it (the user's own tap, its request's failure) has its time; then the newest
//     spinner held for a screen in front turns again.
//   - Released, or gone with its holder, it goes for good.
// Nothing shows for a screen that is not in front when the spinner is held: it turns once the
// screen is.
class HeldSpinner {
public:
    enum class Place { progressHUD, window };
    struct Look {
        std::string status;
        HUDMaskType mask = HUDMaskType::None;  // the progress HUD's
        Place place = Place::progressHUD;
    };

    // Holds `look` for `speaker`'s request (none: a wait of the screen's own) and screen.
    HeldSpinner(Look look, Speaker speaker);
    ~HeldSpinner() { release(); }
    HeldSpinner(const HeldSpinner&) = delete;
    HeldSpinner& operator=(const HeldSpinner&) = delete;

    // Takes it down for good; only what it shows itself goes.
    void release();

    // --- For the platform ---
    // `screen` is in front again: its window spinners turn again; on the progress HUD, unless a
    // toast has its time there, the latest refusal it kept for its return is said, else its
    // newest spinner turns.
    static void showAgainFor(const ViewController& screen);
    // The progress HUD shows nothing: the newest spinner held for a screen in front turns, if any.
    static void showNewestInFront();
    // Whether a spinner is held for a request other than `request` on a screen in front: turning
    // now, or back once a toast over it has had its time (one held for no request, a wait of the
    // screen's own, does not count).
    static bool anotherHolds(uint64_t request);

private:
    std::shared_ptr<detail::SpinnerHold> hold_;
};

}  // namespace platform
