#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/RunLoop.h"

namespace platform {
class View;
class ViewController;
class Window;
}  // namespace platform

namespace platform::detail {

// One container's change of the screen it shows (a push, pop, tab switch, presentation or
// dismissal) and the appearance calls that go with it. The will-calls run when it starts;
// the did-calls and the completion when it ends: at once when not animated, else after the
// transition's duration on the main run loop. Starting a new transition on the same
// container first ends the one still running, so the calls always pair up. While an animated
// one runs, the window it shows in takes no touch (see Window).
class AppearanceTransition {
public:
    // Which of the did-calls comes first: navigation and tabs tell the old screen first,
    // presentations the new one.
    enum class Order { OldFirst, NewFirst };
    // Which appearance calls run: all; only the leaving screens' calls and the arriving ones'
    // will-calls (inside a container that is itself still appearing: its own end finishes
    // them); or none (off screen).
    enum class Calls { Full, WillOnly, None };
    // The calls for a change inside `container`, by the container's own appearance.
    static Calls callsWithin(const ViewController& container);

    struct Change {
        std::string name;  // recorded in the animation log when animated
        bool animated = false;
        double duration = 0;
        Order order = Order::OldFirst;
        Calls calls = Calls::Full;
        std::vector<std::shared_ptr<ViewController>> disappearing;
        std::vector<std::shared_ptr<ViewController>> appearing;
        // A dismissal: the appearing controllers are revealed (ViewController::isBeingRevealed).
        bool reveals = false;
        std::function<void()> swapViews;  // puts the views in their end state
        std::function<void()> completion;
        std::vector<std::weak_ptr<View>> views;  // for the animation log
        // The window that shows the change (none: off screen): it takes no touch until an
        // animated change ends.
        std::weak_ptr<Window> window;
    };

    AppearanceTransition() = default;
    ~AppearanceTransition();
    AppearanceTransition(const AppearanceTransition&) = delete;
    AppearanceTransition& operator=(const AppearanceTransition&) = delete;

    void start(Change change);
    // Ends a transition still running, now.
    void finish();
    bool isRunning() const { return running_; }

private:
    // The window takes touches again.
    void releaseWindow();

    bool running_ = false;
    bool endCalls_ = false;
    bool animated_ = false;
    Order order_ = Order::OldFirst;
    std::vector<std::shared_ptr<ViewController>> disappearing_;
    std::vector<std::shared_ptr<ViewController>> appearing_;
    std::function<void()> completion_;
    ScopedTimer timer_;
    std::weak_ptr<Window> window_;  // whose touches wait for the end
    uint64_t windowTransition_ = 0;
};

}  // namespace platform::detail
