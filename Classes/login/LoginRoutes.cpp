#include "Classes/login/LoginRoutes.h"

#include <vector>

#include "Classes/login/LoginProViewController.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/login/RegisterViewController.h"
#include "Classes/session/Session.h"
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
    const auto navigation = screen.navigationController();
    if (!navigation) return false;
    const auto& stack = navigation->viewControllers();
    if (!stack.empty() && stack.front().get() == stackEntryOf(screen, *navigation)) {
        showLoginInPlaceOf(screen);
    } else {
        navigation->pushViewController(makeLoginProViewController(), false);
    }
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

std::shared_ptr<platform::ViewController> makeRegisterProViewController() {
    return std::make_shared<RegisterProViewController>();
}

std::shared_ptr<platform::ViewController> makeRegisterViewController() {
    return std::make_shared<RegisterViewController>();
}
