#include "Classes/common/TabShellPresentation.h"

#include "Platform/UIKit/ViewController.h"

using platform::ViewController;

namespace {

// The lowest screen keeping the front in the chain of presentations above `presenter` (the
// chain its outermost container is part of), or none.
std::shared_ptr<FrontKeepingScreen> frontKeeperOver(const ViewController& presenter) {
    const ViewController* container = &presenter;
    while (container->parentViewController()) container = container->parentViewController();
    for (auto above = container->presentedViewController(); above; above = above->presentedViewController()) {
        auto keeper = std::dynamic_pointer_cast<FrontKeepingScreen>(above);
        if (keeper && keeper->keepsFront()) return keeper;
    }
    return nullptr;
}

}  // namespace

void presentTabShell(ViewController& presenter, const MainScreenArrival& arrival) {
    if (const auto keeper = frontKeeperOver(presenter)) {
        keeper->holdUntilLetIn([weakPresenter = presenter.weakSelf<ViewController>(), arrival] {
            if (const auto stillThere = weakPresenter.lock()) presentTabShell(*stillThere, arrival);
        });
        return;
    }
    presenter.presentViewController(makeTabShell(arrival), false);
}

void presentTabShellForNewSession(ViewController& presenter, const MainScreenArrival& arrival,
                                  NewSessionLock lock) {
    const auto keeper = frontKeeperOver(presenter);
    if (keeper) keeper->leaveWithEndedSession();
    const auto shell = makeTabShell(arrival);
    presenter.presentViewController(shell, false);
    // Only a lock that showed is put back: with none showing, a login just shows its shell.
    if (keeper && lock == NewSessionLock::ownGesture)
        shell->presentViewController(keeper->makeForCurrentSession(), false);
}
