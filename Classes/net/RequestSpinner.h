#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/UIKit/HeldSpinner.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Speaker.h"

namespace platform {
class ViewController;
}  // namespace platform

// The spinner a request shows while it is on its way: its status line and the mask under it.
// A RequestScope shows it when the request starts (see RequestScope::start).
struct Spinner {
    // Where it turns: the progress HUD, or the window's text HUD (Tools::showHUDInWindow), a
    // dark box that covers the window and takes every touch while it shows.
    enum class Place { progressHUD, window };

    Spinner() = default;
    // `status` on the progress HUD, over `mask`.
    Spinner(std::string status, platform::HUDMaskType mask = platform::HUDMaskType::None)
        : status(std::move(status)), mask(mask) {}
    // `status` in the window's text HUD.
    static Spinner inWindow(std::string status);
    // `status` on the progress HUD, for a request of `screen` (see `screen`).
    static Spinner of(const platform::ViewController& screen, std::string status);

    std::string status;
    platform::HUDMaskType mask = platform::HUDMaskType::None;  // the progress HUD's
    Place place = Place::progressHUD;
    // The screen whose request it is, named for a request that screen may start while another
    // page covers it: one that an answer or a notification begins (an outcome check after a lost
    // answer, a load that follows another's), when the user may have opened a page over the
    // screen meanwhile. The request and its words are then that screen's (platform::Speaker).
    // None: the screen whose code starts the request (platform::speakerOfNewRequest).
    std::optional<std::weak_ptr<const platform::ViewController>> screen;
};

// A spinner shown, held by whoever showed it (platform::HeldSpinner): it turns while its screen
// is in front, goes when the screen leaves the front and comes back with it, and goes for good
// when taken down or when it goes away. Taking it down touches only this spinner, so that a toast
// or another screen's spinner shown since stays its time.
class ShownSpinner {
public:
    // A wait of the screen whose code runs now (or the screen `spinner` names), for no request.
    explicit ShownSpinner(const Spinner& spinner);
    // The spinner of the request `speaker` speaks for.
    ShownSpinner(const Spinner& spinner, platform::Speaker speaker);
    ShownSpinner(const ShownSpinner&) = delete;
    ShownSpinner& operator=(const ShownSpinner&) = delete;

    void takeDown() { held_.release(); }

private:
    platform::HeldSpinner held_;
};
