/*
 * Shows one banner at a time from a process-wide shared instance reached through static calls.
 * present computes how long the banner stays, records the item in history, makes it current and
 * schedules hide on the main run loop. hide, called from the timer or from dismiss, cancels the
 * timer and clears current, while history keeps every item shown.
 */
#include "Platform/UIKit/Banner.h"

#include <algorithm>

#include "Platform/Foundation/ProcessSlot.h"
#include "Platform/UIKit/Utf16.h"

namespace platform {

namespace {

detail::ProcessSlot<Banner>& bannerSlot() {
    static detail::ProcessSlot<Banner> s;
    return s;
}

}  // namespace

Banner& Banner::shared() {
    return *bannerSlot().get();
}
std::shared_ptr<Banner> Banner::sharedPtr() {
    return bannerSlot().get();
}
void Banner::install(std::shared_ptr<Banner> banner) {
    bannerSlot().install(std::move(banner));
}

void Banner::show(Style style, const std::string& title, const std::string& subtitle) {
    shared().present({style, title, subtitle});
}

void Banner::dismiss() {
    shared().hide();
}
const Banner::Item* Banner::current() {
    return shared().current_.get();
}
const std::vector<Banner::Item>& Banner::history() {
    return shared().history_;
}

Duration Banner::displayDuration(const Item& item) {
    using namespace std::chrono;
    const double characters = double(utf16Length(item.title) + utf16Length(item.subtitle));
    // Example: 10 UTF-16 units give 2.0 s and 40 give 3.5 s; below 10 units the 2 s floor holds,
    // and from 70 the 5 s cap.
    const double seconds = std::clamp(1.5 + 0.05 * characters, 2.0, 5.0);
    return duration_cast<Duration>(duration<double>(seconds));
}

void Banner::present(Item item) {
    // Computed and recorded before the item is moved into current_.
    const Duration stay = displayDuration(item);
    history_.push_back(item);
    current_ = std::make_unique<Item>(std::move(item));
    hideTimer_ = RunLoop::main().postAfter(stay, [this] { hide(); });
}

void Banner::hide() {
    hideTimer_.invalidate();
    current_.reset();
}

}  // namespace platform
