#include "Classes/login/LoginRoutes.h"

#include "Classes/login/LoginProViewController.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/login/RegisterViewController.h"
#include "Classes/session/Session.h"
#include "Platform/UIKit/NavigationController.h"

std::shared_ptr<platform::ViewController> makeLoginProViewController() {
    return std::make_shared<LoginProViewController>();
}

bool loggedInOrLogin(platform::ViewController& screen) {
    if (Session::isLoggedIn()) return true;
    const auto navigation = screen.navigationController();
    if (!navigation) return false;
    // The screen, or the screen it fills as a child, at the root of its stack.
    const platform::ViewController* onStack = &screen;
    while (onStack->parentViewController() && onStack->parentViewController() != navigation.get())
        onStack = onStack->parentViewController();
    const auto& stack = navigation->viewControllers();
    if (!stack.empty() && stack.front().get() == onStack) {
        navigation->setViewControllers({makeLoginProViewController()}, false);
    } else {
        navigation->pushViewController(makeLoginProViewController(), false);
    }
    return false;
}

std::shared_ptr<platform::ViewController> makeRegisterProViewController() {
    return std::make_shared<RegisterProViewController>();
}

std::shared_ptr<platform::ViewController> makeRegisterViewController() {
    return std::make_shared<RegisterViewController>();
}
