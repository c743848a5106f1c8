/*
 * Runs a private Xvfb X server and drives windows on it through the XTEST extension, so tests can
 * work a separate client program (whose path clientProgram gives) as a user would. `start` forks
 * Xvfb, reads the display number it chose from a pipe, connects and checks for XTEST. The State it
 * fills (server pid, display name, connection) is used by every later call and torn down by the
 * destructor. `waitForWindow` finds a top-level window by its title, `click`, `drag` and `type`
 * inject events aimed at that window, and `grab` copies its pixels into a QImage. Builds without
 * XTEST get stubs: `start` fails with a reason and the other calls do nothing.
 */
#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>
#include <vector>

#if JJ_HAVE_XTEST
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#endif

namespace testsupport {

// Returns the path the build defines as JJ_CLIENT_PROGRAM, unchanged.
std::filesystem::path clientProgram() {
    return JJ_CLIENT_PROGRAM;
}

#if JJ_HAVE_XTEST

namespace {

using namespace std::chrono_literals;

// How long Xvfb may take to come up on a loaded machine before the test gives up on it.
constexpr int kServerStartMs = 60'000;
// Steps of a drag, and the pause between them, so that the program sees a finger moving.
constexpr int kDragSteps = 12;
// Twelve steps with 15 ms between them spread one drag over about 180 ms.
constexpr auto kDragStepPause = 15ms;

// Xlib reports errors to one process-wide handler without a context; the test's reads of a
// window that has just gone (BadMatch, BadWindow) must not end the process.
int ignoreXError(Display*, XErrorEvent*) {
    // Returning 0 makes Xlib treat the error as handled: the failing call just reports failure and
    // the test goes on.
    return 0;
}

}  // namespace

// `server` stays -1 until a child is forked, so the destructor signals only a real process.
struct VirtualDisplay::State {
    pid_t server = -1;
    std::string name;
    Display* display = nullptr;
};

// On failure it returns nullptr and leaves the reason in `why`.
std::unique_ptr<VirtualDisplay> VirtualDisplay::start(int width, int height, std::string& why) {
    int fds[2];
    if (pipe(fds) != 0) {
        why = "no pipe for Xvfb's display number";
        return nullptr;
    }
    // For example, 390 by 844 gives "390x844x24": screen 0 at 24-bit depth.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // With -displayfd, Xvfb picks a free display number itself and writes it to this descriptor,
    // which the child inherits across exec.
    const std::string fd = std::to_string(fds[1]);
    std::vector<const char*> argv = {"Xvfb",         "-displayfd", fd.c_str(), "-screen",  "0",
                                     screen.c_str(), "-nolisten",  "tcp",      "-noreset", nullptr};
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        why = "fork failed";
        return nullptr;
    }
    // The child sends Xvfb's output to /dev/null. If exec fails, _exit(127) ends it, which closes
    // the write end the child holds.
    if (child == 0) {
        close(fds[0]);
        const int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execvp(argv[0], const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    // The parent closes its own write end, so once the child is gone a read meets end of file
    // instead of waiting forever.
    close(fds[1]);
    auto state = std::make_unique<State>();
    state->server = child;
    // The result is owned before the wait, so each early return below destroys it, and its
    // destructor terminates and reaps the Xvfb child.
    std::unique_ptr<VirtualDisplay> result(new VirtualDisplay(std::move(state)));

    // Xvfb writes the display number it took followed by a newline once it accepts clients;
    // an end of file means it ended (not installed, cannot run here).
    std::string number;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kServerStartMs);
    // Reads one byte at a time until the newline: for example, "99\n" becomes the name ":99".
    while (number.empty() || number.back() != '\n') {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd p{fds[0], POLLIN, 0};
        // The poll gets only the milliseconds left before the deadline; a timeout or a poll error
        // both end the wait.
        if (left.count() <= 0 || poll(&p, 1, int(left.count())) <= 0) {
            why = "Xvfb did not report a display within " + std::to_string(kServerStartMs / 1000) + " s";
            close(fds[0]);
            return nullptr;
        }
        char c;
        // A read of 0 bytes is end of file: the child exited, for example because exec found no
        // Xvfb.
        if (read(fds[0], &c, 1) != 1) {
            why = "Xvfb did not start (is the xvfb package installed?)";
            close(fds[0]);
            return nullptr;
        }
        number += c;
    }
    close(fds[0]);
    number.pop_back();
    result->state_->name = ":" + number;

    // The handler is process-wide, so it is set before the first connection can raise an error.
    XSetErrorHandler(ignoreXError);
    result->state_->display = XOpenDisplay(result->state_->name.c_str());
    if (!result->state_->display) {
        why = "cannot connect to Xvfb on " + result->state_->name;
        return nullptr;
    }
    int eventBase, errorBase, major, minor;
    // Without XTEST none of the fake pointer or key events below can be sent.
    if (!XTestQueryExtension(result->state_->display, &eventBase, &errorBase, &major, &minor)) {
        why = "Xvfb has no XTEST extension";
        return nullptr;
    }
    return result;
}

VirtualDisplay::VirtualDisplay(std::unique_ptr<State> state) : state_(std::move(state)) {}

// The connection closes before the server gets SIGTERM, and waitpid reaps the child so no zombie
// is left.
VirtualDisplay::~VirtualDisplay() {
    if (state_->display) XCloseDisplay(state_->display);
    if (state_->server > 0) {
        kill(state_->server, SIGTERM);
        waitpid(state_->server, nullptr, 0);
    }
}

const std::string& VirtualDisplay::name() const {
    return state_->name;
}

namespace {

// Reads up to 1024 units of _NET_WM_NAME as UTF8_STRING; a window without that property gives an
// empty title.
std::string titleOf(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return title;
}

}  // namespace

// Every 100 ms, scans only the direct children of the root, and only viewable ones, for an exact
// title match. Returns 0 when `timeout` passes first.
unsigned long VirtualDisplay::waitForWindow(const std::string& title, std::chrono::seconds timeout) {
    Display* display = state_->display;
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        Window root, parent, *children = nullptr;
        unsigned int count = 0;
        Window found = 0;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count && !found; ++i) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display, children[i], &attributes) &&
                    attributes.map_state == IsViewable && titleOf(display, children[i]) == title)
                    found = children[i];
            }
            if (children) XFree(children);
        }
        if (found) return found;
        std::this_thread::sleep_for(100ms);
    }
    return 0;
}

namespace {

// XTestFakeMotionEvent takes root coordinates, so window-relative x and y are translated first.
// XSync makes the server process the motion before the next event.
void moveTo(Display* display, Window window, int x, int y) {
    int rootX = x, rootY = y;
    Window child;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XSync(display, False);
}

}  // namespace

// Button 1 is pressed and released with a sync between them, so the program sees two separate
// events at one spot.
void VirtualDisplay::click(unsigned long window, int x, int y) {
    Display* display = state_->display;
    moveTo(display, window, x, y);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}

void VirtualDisplay::drag(unsigned long window, int fromX, int fromY, int toX, int toY) {
    Display* display = state_->display;
    moveTo(display, window, fromX, fromY);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    // Integer steps from the start toward the end: from (0,0) to (120,0), step i moves to (10·i,
    // 0), and step 12 lands exactly on the target.
    for (int i = 1; i <= kDragSteps; ++i) {
        std::this_thread::sleep_for(kDragStepPause);
        moveTo(display, window, fromX + (toX - fromX) * i / kDragSteps,
               fromY + (toY - fromY) * i / kDragSteps);
    }
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}

// Each character is looked up as a one-character keysym name; one with no keycode is skipped. No
// modifier keys are sent.
void VirtualDisplay::type(const std::string& text) {
    Display* display = state_->display;
    for (const char c : text) {
        const char name[2] = {c, 0};
        const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name));
        if (code == 0) continue;
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XSync(display, False);
    }
}

// Returns an empty image for a window that is unmapped or cannot be read.
QImage VirtualDisplay::grab(unsigned long window) {
    Display* display = state_->display;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return {};
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return {};
    QImage result(image->width, image->height, QImage::Format_RGB32);
    // When the X layout already matches QImage's RGB32 (32 bits, little-endian, red, green and
    // blue masks in place), whole rows are copied and only alpha is set opaque.
    const bool direct = image->bits_per_pixel == 32 && image->red_mask == 0xff0000 &&
                        image->green_mask == 0xff00 && image->blue_mask == 0xff &&
                        image->byte_order == LSBFirst;
    for (int y = 0; y < image->height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(result.scanLine(y));
        if (direct) {
            std::memcpy(row, image->data + size_t(y) * image->bytes_per_line, size_t(image->width) * 4);
            for (int x = 0; x < image->width; ++x) row[x] |= 0xff000000u;
        } else {
            for (int x = 0; x < image->width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                const auto channel = [pixel](unsigned long mask) {
                    int shift = 0;
                    while (mask && !(mask & 1)) {
                        mask >>= 1;
                        ++shift;
                    }
                    return uint32_t(((pixel >> shift) & mask) * 255 / (mask ? mask : 1));
                };
                row[x] = 0xff000000u | channel(image->red_mask) << 16 | channel(image->green_mask) << 8 |
                         channel(image->blue_mask);
            }
        }
    }
    XDestroyImage(image);
    return result;
}

#else

struct VirtualDisplay::State {};

// Builds without XTEST: `start` fails with this reason, and the other members below do nothing or
// return empty values.
std::unique_ptr<VirtualDisplay> VirtualDisplay::start(int, int, std::string& why) {
    why = "this build has no XTEST library (./dev setup installs libxtst-dev)";
    return nullptr;
}
VirtualDisplay::VirtualDisplay(std::unique_ptr<State> state) : state_(std::move(state)) {}
VirtualDisplay::~VirtualDisplay() = default;
// A static empty string keeps the returned reference valid for the program's lifetime.
const std::string& VirtualDisplay::name() const {
    static const std::string none;
    return none;
}
unsigned long VirtualDisplay::waitForWindow(const std::string&, std::chrono::seconds) {
    return 0;
}
void VirtualDisplay::click(unsigned long, int, int) {}
void VirtualDisplay::drag(unsigned long, int, int, int, int) {}
void VirtualDisplay::type(const std::string&) {}
QImage VirtualDisplay::grab(unsigned long) {
    return {};
}

#endif

}  // namespace testsupport
