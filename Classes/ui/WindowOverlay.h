#pragma once

#include <memory>

namespace platform {
class View;
class ViewController;
class Window;
}  // namespace platform

// The window `screen` shows in; before it is in one, the application's key window (the app has
// one window). Where a view laid over the screen goes.
std::shared_ptr<platform::Window> windowOf(platform::ViewController& screen);

// A view a screen lays over its whole window, bars included (a not-ready message, say), but only
// while the screen shows. One asked for while the screen is off screen (an answer that came while
// the unlock, or a page pushed or presented over it, covered the screen) waits, and is laid once
// the screen shows again, when the screen tells it so from its viewDidAppear. Laid, it stays with
// its screen: the window holds it out of sight while a screen presented later (the unlock) covers
// it, and a screen that hides it as it goes has it back as it was when it shows again. A new one
// takes the place of the one before; remove() or the end of the slot takes it away.
class WindowOverlay {
public:
    WindowOverlay() = default;
    ~WindowOverlay();
    WindowOverlay(const WindowOverlay&) = delete;
    WindowOverlay& operator=(const WindowOverlay&) = delete;

    // Lays `view` on the screen's window now when the screen shows, else keeps it for later.
    void lay(platform::ViewController& screen, std::shared_ptr<platform::View> view);
    // From the screen's viewDidAppear: lays the view that waits, if any, or shows again the one
    // hidden as the screen went.
    void screenDidAppear(platform::ViewController& screen);
    // Out of sight as the screen goes: a laid view is hidden until the screen shows again; one
    // that waits still waits.
    void hide();
    // Takes the view away, laid or waiting.
    void remove();

private:
    std::shared_ptr<platform::View> view_;
    bool waiting_ = false;
};
