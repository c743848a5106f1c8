#pragma once

#include <QImage>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace testsupport {

// A virtual X display (Xvfb) of the test's own, and a user's hands and eyes on it: input
// events made by the X server itself (its XTEST extension, as a real mouse and keyboard make
// them) and the pixels a window shows. Window coordinates are the window's own pixels.
// Xlib stays inside the implementation: its macros (None, Bool, Status) clash with gtest's
// and Qt's names.
class VirtualDisplay {
public:
    // Starts Xvfb on a free display number with a screen of this size; null, with `why`
    // filled in, where that cannot be done here (no Xvfb, the server does not come up, no
    // XTEST, a build without the XTEST library).
    static std::unique_ptr<VirtualDisplay> start(int width, int height, std::string& why);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", for DISPLAY.
    const std::string& name() const;

    // Waits until a top-level window with this title is shown; 0 when none came in time.
    unsigned long waitForWindow(const std::string& title, std::chrono::seconds timeout);
    // A press and release of the left button at the point.
    void click(unsigned long window, int x, int y);
    // The left button pressed at one point, moved in steps to the other and released there.
    void drag(unsigned long window, int fromX, int fromY, int toX, int toY);
    // Key presses and releases for each character (digits and lower-case ASCII letters).
    void type(const std::string& text);
    // What the window shows, as the X server holds it; a null image when it cannot be read.
    QImage grab(unsigned long window);

    struct State;

private:
    explicit VirtualDisplay(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

// The `client` program of this build.
std::filesystem::path clientProgram();

}  // namespace testsupport
