#include "Classes/login/LoginRoutes.h"

#include <utility>
#include <vector>

#include "Classes/login/LoginProViewController.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/login/RegisterViewController.h"
#include "Classes/net/Reply.h"
#include "Classes/session/Session.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/NavigationController.h"

std::shared_ptr<platform::ViewController> makeLoginProViewController() {
    return std::make_shared<LoginProViewController>();
}

namespace {

// The screen itself on its stack, or the screen it fills as a child.
const platform::ViewController* stackEntryOf(const platform::ViewController& screen,
                                             const platform::NavigationController& navigation) {
    const platform::ViewController* onStack = &screen;
    while (onStack->parentViewController() && onStack->parentViewController() != &navigation)
        onStack = onStack->parentViewController();
    return onStack;
}

}  // namespace

bool loggedInOrLogin(platform::ViewController& screen) {
    if (Session::isLoggedIn()) return true;
    showLoginInPlaceOf(screen);
    return false;
}

void showLoginInPlaceOf(platform::ViewController& screen) {
    const auto navigation = screen.navigationController();
    if (!navigation) return;
    const auto* entry = stackEntryOf(screen, *navigation);
    std::vector<std::shared_ptr<platform::ViewController>> stack;
    for (const auto& onStack : navigation->viewControllers()) {
        if (onStack.get() == entry) break;
        stack.push_back(onStack);
    }
    stack.push_back(makeLoginProViewController());
    navigation->setViewControllers(std::move(stack), false);
}

bool sessionEndedUnder(platform::ViewController& screen, const Reply& reply) {
    if (!reply.sessionGone() || Session::isLoggedIn()) return false;
    // Once the ending has been handled: the screen may go with its place on the stack. Only while
    // the user looks at it: a screen over it keeps its place until the user is back.
    platform::RunLoop::main().post([weak = screen.weakSelf<platform::ViewController>()] {
        const auto page = weak.lock();
        const auto navigation = page ? page->navigationController() : nullptr;
        if (navigation && navigation->topViewController().get() == stackEntryOf(*page, *navigation))
            showLoginInPlaceOf(*page);
    });
    return true;
}

bool loginInPlaceWithoutSession(platform::ViewController& screen) {
    if (Session::isLoggedIn()) return false;
    // The stack is changed once the appearance that found the session gone is over.
    platform::RunLoop::main().post([weak = screen.weakSelf<platform::ViewController>()] {
        if (const auto page = weak.lock()) showLoginInPlaceOf(*page);
    });
    return true;
}

bool LoginOnReturn::withoutSession(platform::ViewController& screen) {
    const bool returning = std::exchange(appeared_, true);
    return returning && loginInPlaceWithoutSession(screen);
}

std::shared_ptr<platform::ViewController> makeRegisterProViewController() {
    return std::make_shared<RegisterProViewController>();
}

std::shared_ptr<platform::ViewController> makeRegisterViewController() {
    return std::make_shared<RegisterViewController>();
}
