#pragma once

#include <memory>

namespace platform {

class ViewController;

namespace detail {

// Which screen a HUD belongs to: the one in front on the key window when the HUD was shown.
// A request's spinner or toast is shown by the screen the user is looking at, so this is the
// screen that showed it, whichever code made the call; a screen that is being pushed is in
// front from the moment it joins its stack (its viewDidLoad included).
std::weak_ptr<ViewController> frontScreen();
// The screen whose words the code that runs now says (currentSpeaker), else the screen in front.
std::weak_ptr<ViewController> speakingScreen();

// Whether `screen` showed the HUD owned by `owner`: it is the owner or contains it (a
// container showing a child that showed it).
bool isShownBy(const std::weak_ptr<ViewController>& owner, const ViewController& screen);

// Takes down every spinner `screen` (or a screen inside it) showed: the progress HUD when it
// shows one of its spinners, and its text HUDs in spinner mode on the application's windows.
// Its toasts stay their time, and so does whatever another screen showed. Every screen calls it
// as it leaves the front (ViewController's life cycle): a spinner never turns over a screen that
// did not show it, whether its request is still on its way or was dropped with its screen.
void takeDownSpinnersShownBy(const ViewController& screen);

// What waits for `screen` shows again as it is in front again (ViewController's life cycle): the
// spinners held for its requests still out, or first a refusal kept for its return (see
// HeldSpinner and ProgressHUD).
void bringBackWhatWaitsFor(const ViewController& screen);

}  // namespace detail
}  // namespace platform
