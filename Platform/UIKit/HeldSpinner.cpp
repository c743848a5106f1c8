/*
 * Keeps each HeldSpinner's look and speaker in a numbered SpinnerHold. The shared ProgressHUD
 * lists it only by weak pointer, so a hold drops out once its HeldSpinner is gone. Constructing
 * one adds the hold and shows it if its speaker is in front: either as a text HUD spinner in the
 * first window, or as a Spinner item on the progress HUD tagged with the hold's number. release
 * takes the hold off the list before taking it down. The static functions walk the live holds,
 * oldest first, to show a returning screen's spinners again or the newest one for a screen in
 * front.
 */
#include "Platform/UIKit/HeldSpinner.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/HUDOwner.h"
#include "Platform/UIKit/TextHUD.h"
#include "Platform/UIKit/ViewController.h"
#include "Platform/UIKit/Window.h"

namespace platform {

namespace detail {

struct SpinnerHold {
    uint64_t number = 0;
    HeldSpinner::Look look;
    Speaker speaker;
    std::weak_ptr<TextHUD> windowHUD;  // while it shows in the window
};

}  // namespace detail

using detail::SpinnerHold;

namespace {

// Numbers start at 1 and each call gives a new one. That lets the progress HUD's current item be
// matched against the hold it shows.
uint64_t nextHoldNumber() {
    static uint64_t last = 0;
    return ++last;
}

// The spinners held now, oldest first.
std::vector<std::shared_ptr<SpinnerHold>> liveHolds(std::vector<std::weak_ptr<SpinnerHold>>& held) {
    // Expired entries are pruned from the shared list itself. The rest are locked, so they stay
    // alive while the caller walks them.
    std::erase_if(held, [](const std::weak_ptr<SpinnerHold>& hold) { return hold.expired(); });
    std::vector<std::shared_ptr<SpinnerHold>> live;
    for (const auto& hold : held) {
        if (auto locked = hold.lock()) live.push_back(std::move(locked));
    }
    return live;
}

bool isHeldFor(const SpinnerHold& hold, const ViewController& screen) {
    // Only a named speaker ties a hold to a screen; a hold without a name is held for no screen
    // here.
    return hold.speaker.named && hold.speaker.screen.lock().get() == &screen;
}

// The newest spinner held for the progress HUD that `wanted` takes, or null.
template <class Wanted>
SpinnerHold* newestOnProgressHUD(const std::vector<std::shared_ptr<SpinnerHold>>& holds, Wanted wanted) {
    // Walks from the back because the list is oldest first.
    for (auto hold = holds.rbegin(); hold != holds.rend(); ++hold) {
        if ((*hold)->look.place == HeldSpinner::Place::progressHUD && wanted(**hold)) return hold->get();
    }
    return nullptr;
}

bool turnsInWindow(const SpinnerHold& hold) {
    const auto hud = hold.windowHUD.lock();
    return hud && hud->isShowing();
}

}  // namespace

// The platform's side, reached through the HUD's private parts.
class HeldSpinnerBoard {
public:
    static std::vector<std::shared_ptr<SpinnerHold>> holds() {
        return liveHolds(ProgressHUD::shared().held_);
    }

    // The list keeps a weak pointer; the HeldSpinner owns its hold.
    static void add(const std::shared_ptr<SpinnerHold>& hold) { ProgressHUD::shared().held_.push_back(hold); }

    static void remove(const SpinnerHold& hold) {
        std::erase_if(ProgressHUD::shared().held_, [&](const std::weak_ptr<SpinnerHold>& held) {
            const auto locked = held.lock();
            return !locked || locked.get() == &hold;
        });
    }

    static const ProgressHUD::Item* current() { return ProgressHUD::shared().current_.get(); }

    static bool showsToast() {
        const ProgressHUD::Item* item = current();
        return item && item->kind != ProgressHUD::Kind::Spinner;
    }

    static void showOnProgressHUD(const SpinnerHold& hold) {
        // The item carries the hold's number and request, so takeDown and showAgainFor can tell it
        // belongs to this hold.
        ProgressHUD::Item item{ProgressHUD::Kind::Spinner, hold.look.status, hold.look.mask, {}};
        item.held = hold.number;
        item.request = hold.speaker.request;
        // Presented for the hold's screen when its speaker is named, else for the screen in front.
        ProgressHUD::shared().present(std::move(item),
                                      hold.speaker.named ? hold.speaker.screen : detail::frontScreen());
    }

    static bool sayKept(const ViewController& screen) { return ProgressHUD::shared().sayKept(&screen); }

    static void takeDown(const SpinnerHold& hold) {
        if (const auto hud = hold.windowHUD.lock()) hud->hide(true);
        const ProgressHUD::Item* item = current();
        // Only the progress HUD item tagged with this hold's number is hidden; another hold's
        // spinner or a toast stays.
        if (!item || item->held != hold.number) return;
        // What waits shows at the loop's next turn: the request's ending, handled now, may say
        // something in this spinner's place first.
        ProgressHUD::shared().hide(false);
        // The posted task holds a weak pointer, so nothing runs if the shared HUD is gone by the
        // next turn.
        RunLoop::main().post([hud = std::weak_ptr<ProgressHUD>(ProgressHUD::sharedPtr())] {
            if (const auto shown = hud.lock()) shown->showWhatWaits();
        });
    }
};

namespace {

void showInWindow(SpinnerHold& hold) {
    // A text HUD still showing is kept, so a returning screen does not get a second box.
    if (turnsInWindow(hold)) return;
    const auto window = Application::shared().firstWindow();
    if (!window) return;
    // Makes the hold's speaker current while the text HUD is made, so the HUD is owned by the
    // hold's screen rather than by whatever code runs now.
    Speaking speaking(hold.speaker);  // the text HUD is the screen's
    hold.windowHUD = TextHUD::showSpinnerAddedTo(*window, hold.look.status);
}

void show(SpinnerHold& hold) {
    // A hold whose speaker is not in front shows nothing yet; showAgainFor or showNewestInFront
    // shows it later.
    if (!speaksInFront(hold.speaker)) return;
    if (hold.look.place == HeldSpinner::Place::window) return showInWindow(hold);
    HeldSpinnerBoard::showOnProgressHUD(hold);
}

}  // namespace

HeldSpinner::HeldSpinner(Look look, Speaker speaker)
    : hold_(std::make_shared<SpinnerHold>(
          SpinnerHold{nextHoldNumber(), std::move(look), std::move(speaker), {}})) {
    // Added to the list before showing, so it is kept even when nothing shows yet.
    HeldSpinnerBoard::add(hold_);
    show(*hold_);
}

void HeldSpinner::release() {
    if (!hold_) return;
    const auto hold = std::move(hold_);
    hold_.reset();
    // Out of the list first: what shows next is another's.
    HeldSpinnerBoard::remove(*hold);
    HeldSpinnerBoard::takeDown(*hold);
}

void HeldSpinner::showAgainFor(const ViewController& screen) {
    const auto holds = HeldSpinnerBoard::holds();
    for (const auto& hold : holds) {
        if (hold->look.place == Place::window && isHeldFor(*hold, screen)) showInWindow(*hold);
    }
    // A toast has its time first; what waits shows once it has gone.
    if (HeldSpinnerBoard::showsToast() || HeldSpinnerBoard::sayKept(screen)) return;
    const SpinnerHold* newest =
        newestOnProgressHUD(holds, [&](const SpinnerHold& hold) { return isHeldFor(hold, screen); });
    if (!newest) return;
    const ProgressHUD::Item* item = HeldSpinnerBoard::current();
    // Skips the newest hold when it already is the current item, so it is not presented twice.
    if (!item || item->held != newest->number) HeldSpinnerBoard::showOnProgressHUD(*newest);
}

void HeldSpinner::showNewestInFront() {
    const auto holds = HeldSpinnerBoard::holds();
    const SpinnerHold* newest =
        newestOnProgressHUD(holds, [](const SpinnerHold& hold) { return speaksInFront(hold.speaker); });
    if (newest) HeldSpinnerBoard::showOnProgressHUD(*newest);
}

bool HeldSpinner::anotherHolds(uint64_t request) {
    const auto holds = HeldSpinnerBoard::holds();
    return std::any_of(holds.begin(), holds.end(), [&](const std::shared_ptr<SpinnerHold>& hold) {
        // Request 0 is a wait of the screen's own and never counts.
        return hold->speaker.request != 0 && hold->speaker.request != request && speaksInFront(hold->speaker);
    });
}

}  // namespace platform
