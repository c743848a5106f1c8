/*
 * Works out which screen owns a HUD and runs the two life-cycle hooks. A spinner is taken down
 * through ProgressHUD and the text HUDs of every window, and held ones come back through
 * HeldSpinner.
 */
#include "Platform/UIKit/HUDOwner.h"

#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/HeldSpinner.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/TextHUD.h"
#include "Platform/UIKit/ViewController.h"
#include "Platform/UIKit/Window.h"

namespace platform::detail {

std::weak_ptr<ViewController> frontScreen() {
    const auto window = Application::shared().keyWindow();
    return window ? window->frontViewController() : nullptr;
}

std::weak_ptr<ViewController> speakingScreen() {
    const Speaker* speaker = currentSpeaker();
    return speaker && speaker->named ? speaker->screen : frontScreen();
}

bool isShownBy(const std::weak_ptr<ViewController>& owner, const ViewController& screen) {
    const auto shownBy = owner.lock();
    // Climbs from the owner through its parents, so a container counts as showing what its child
    // showed. An expired owner locks to null and matches nothing.
    for (const ViewController* c = shownBy.get(); c; c = c->parentViewController()) {
        if (c == &screen) return true;
    }
    return false;
}

void takeDownSpinnersShownBy(const ViewController& screen) {
    ProgressHUD::dismissSpinnerShownBy(screen);
    for (const auto& window : Application::shared().windows())
        TextHUD::hideSpinnersShownBy(*window, screen, true);
}

void bringBackWhatWaitsFor(const ViewController& screen) {
    HeldSpinner::showAgainFor(screen);
}

}  // namespace platform::detail
