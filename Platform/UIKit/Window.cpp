/*
 * Runs the window's update pass and hands touch input on. A view asking for layout or display
 * makes scheduleUpdatePass post one pass on the main RunLoop, which lays out the tree and then
 * redraws each view marked for display, parent before children. Touches and page transitions both
 * go to the TouchDispatcher the window owns, which is what lets touches that come during a
 * transition be dropped.
 */
#include "Platform/UIKit/Window.h"

#include <algorithm>

#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TouchDispatcher.h"

namespace platform {

namespace {

// Iterates over a copy of the subview list, so a display call that adds or removes subviews does
// not disturb the walk.
void displayTree(View& view) {
    view.displayIfNeeded();
    const auto subviews = view.subviews();
    for (const auto& subview : subviews) displayTree(*subview);
}

}  // namespace

Window::Window() : Window(Screen::main().bounds()) {}

Window::Window(const Rect& frame) : View(frame), touches_(std::make_unique<detail::TouchDispatcher>()) {}

Window::~Window() = default;

std::shared_ptr<Window> Window::window() const {
    return std::const_pointer_cast<Window>(sharedSelf<Window>());
}

void Window::forceResignFirstResponder() {
    const auto current = firstResponder();
    if (!current) return;
    firstResponder_.reset();
    current->didResignFirstResponder();
}

void Window::scheduleUpdatePass() {
    // At most one pass is queued at a time, and a request made during a pass (by layout or display
    // themselves) queues none.
    if (updateScheduled_ || inUpdatePass_) return;
    const auto self = weakSelf<Window>();
    // A window not yet held by a shared_ptr cannot be reached from the queued task, so nothing is
    // posted.
    if (self.expired()) return;
    updateScheduled_ = true;
    // The task holds the window weakly, so one freed before the loop runs is skipped; the flag is
    // cleared first so requests made later queue again.
    RunLoop::main().post([self] {
        if (const auto window = self.lock()) {
            window->updateScheduled_ = false;
            window->layoutAndDisplayIfNeeded();
        }
    });
}

void Window::layoutAndDisplayIfNeeded() {
    // Keeps the window alive if its last owner lets go during the pass; Done clears inUpdatePass_
    // on every exit, thrown exceptions included.
    const auto keepAlive = sharedSelf<Window>();
    inUpdatePass_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{inUpdatePass_};
    layoutIfNeeded();
    displayTree(*this);
}

std::shared_ptr<View> Window::tap(Point point) {
    auto hit = touchDown(point);
    touchUp(point);
    return hit;
}

std::shared_ptr<View> Window::touchDown(Point point) {
    return touchDown(point, Clock::current().monotonicNow());
}
std::shared_ptr<View> Window::touchDown(Point point, Duration happenedAt) {
    // A time stamp later than the clock's now is clamped, so a stamp 5 ms ahead counts as now.
    return touches_->began(*this, point, std::min(happenedAt, Clock::current().monotonicNow()));
}
void Window::touchMove(Point point) {
    touches_->moved(point);
}
void Window::touchUp(Point point) {
    touches_->ended(point);
}
void Window::touchCancel() {
    touches_->cancelled();
}
bool Window::isTracking() const {
    return touches_->isTracking();
}

Duration Window::timeUntilAtRest() const {
    // Takes the later of the two: views still animating or a page transition still running both
    // keep the window from being at rest.
    return std::max(View::timeUntilAtRest(), touches_->timeUntilTransitionsEnd());
}

bool Window::isInTransition() const {
    return touches_->isInTransition();
}

uint64_t Window::beginTransition(Duration end, std::function<void()> finish) {
    return touches_->transitionBegan(end, std::move(finish));
}

void Window::endTransition(uint64_t id) {
    touches_->transitionEnded(id);
}

}  // namespace platform
