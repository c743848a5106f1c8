#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/UIKit/ProgressHUD.h"

namespace platform {
class TextHUD;
}

// The spinner a request shows while it is on its way: its status line and the mask under it.
// A RequestScope shows it when the request starts (see RequestScope::start).
struct Spinner {
    // Where it turns: the progress HUD, or the window's text HUD (Tools::showHUDInWindow), a
    // dark box that covers the window and takes every touch while it shows.
    enum class Place { progressHUD, window };

    std::string status;
    platform::HUDMaskType mask = platform::HUDMaskType::None;  // the progress HUD's
    Place place = Place::progressHUD;

    static Spinner inWindow(std::string status) { return {std::move(status), {}, Place::window}; }
};

// A spinner shown, held by whoever showed it. Taking it down touches only this spinner: on the
// progress HUD only while it is still what shows, so that a toast or another screen's spinner
// shown since stays its time. Going away takes it down. Like every spinner, it also goes when the
// screen that showed it leaves the front (see ViewController).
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
