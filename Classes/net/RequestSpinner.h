#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UIKit/ProgressHUD.h"

namespace platform {
class TextHUD;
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
    // The screen whose request it is, for a request that screen may start while another page
    // covers it: one that an answer or a notification begins (an outcome check after a lost
    // answer, a load that follows another's), when the user may have opened a page over the
    // screen meanwhile. The spinner then shows only if that screen is on screen: over another
    // page it would turn for a request that page knows nothing of, and be taken for that page's.
    // None: the request is started by the screen in front (a tap, the screen's own loading).
    std::optional<std::weak_ptr<const platform::ViewController>> screen;
};

// A spinner shown, held by whoever showed it; nothing shows for a screen that is not on screen.
// Taking it down touches only this spinner: on the progress HUD only while it is still what shows,
// so that a toast or another screen's spinner shown since stays its time. Going away takes it
// down. Like every spinner, it also goes when the screen that showed it leaves the front (see
// ViewController).
class ShownSpinner {
public:
    explicit ShownSpinner(const Spinner& spinner);
    ~ShownSpinner() { takeDown(); }
    ShownSpinner(const ShownSpinner&) = delete;
    ShownSpinner& operator=(const ShownSpinner&) = delete;

    void takeDown();

private:
    uint64_t number_ = 0;  // the progress HUD's number of the item shown; 0 once taken down
    std::weak_ptr<platform::TextHUD> windowHUD_;
};
