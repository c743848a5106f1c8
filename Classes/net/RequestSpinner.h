#pragma once

#include <cstdint>
#include <string>

#include "Platform/UIKit/ProgressHUD.h"

// The spinner a request shows while it is on its way: its status line and the mask under it.
// A RequestScope shows it when the request starts (see RequestScope::start).
struct Spinner {
    std::string status;
    platform::HUDMaskType mask = platform::HUDMaskType::None;
};

// A spinner on the progress HUD, held by whoever showed it. Taking it down touches the HUD only
// while this spinner is still what shows: a toast or another screen's spinner shown since stays
// its time. Going away takes it down.
class ShownSpinner {
public:
    explicit ShownSpinner(const Spinner& spinner);
    ~ShownSpinner() { takeDown(); }
    ShownSpinner(const ShownSpinner&) = delete;
    ShownSpinner& operator=(const ShownSpinner&) = delete;

    void takeDown();

private:
    uint64_t number_ = 0;  // the HUD's number of the item shown; 0 once taken down
};
