#pragma once

#include <memory>

namespace platform {
class View;
class ViewController;
}  // namespace platform

// A view a screen lays over its whole window, bars included (a not-ready message, say), but only
// while the screen shows. One asked for while the screen is off screen (an answer that came while
// the unlock, or a page pushed or presented over it, covered the screen) waits, and is laid once
// the screen shows again, when the screen tells it so from its viewDidAppear. A new one takes
// the place of the one before; remove() or the end of the slot takes it away.
class WindowOverlay {
public:
    WindowOverlay() = default;
    ~WindowOverlay();
    WindowOverlay(const WindowOverlay&) = delete;
    WindowOverlay& operator=(const WindowOverlay&) = delete;

    // Lays `view` on the screen's window now when the screen shows, else keeps it for later.
    void lay(platform::ViewController& screen, std::shared_ptr<platform::View> view);
    // From the screen's viewDidAppear: lays the view that waits, if any.
    void screenDidAppear(platform::ViewController& screen);
    // Out of sight as the screen goes: a laid view is hidden (it is not shown again when the
    // screen comes back); one that waits still waits.
    void hide();
    // Takes the view away, laid or waiting.
    void remove();

    // The view laid or waiting; null when none.
    const std::shared_ptr<platform::View>& view() const { return view_; }
    bool isWaiting() const { return waiting_; }

private:
    std::shared_ptr<platform::View> view_;
    bool waiting_ = false;
};
