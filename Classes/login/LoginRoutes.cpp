/*
 * Factories for the login screens and the login guard used by other folders. requireLogin checks
 * the stored session; when there is none, giveWayToLogin cuts the screen's navigation stack with
 * Keep::nothing at that screen. answeredLoggedOut reads only a failed reply's reason together with
 * the current session.
 */
#include "Classes/login/LoginRoutes.h"

#include "Classes/login/EndedSessionStack.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/login/RegisterViewController.h"
#include "Classes/net/Reply.h"
#include "Classes/session/Session.h"
#include "Platform/UIKit/NavigationController.h"

std::shared_ptr<platform::ViewController> makeLoginProViewController() {
    return std::make_shared<LoginProViewController>();
}

bool requireLogin(platform::ViewController& screen) {
    if (Session::isLoggedIn()) return true;
    giveWayToLogin(screen);
    return false;
}

void giveWayToLogin(platform::ViewController& screen) {
    // Passing &screen as `at` keeps the login no higher than this screen, and the screen itself
    // goes.
    if (const auto navigation = screen.navigationController())
        EndedSessionStack::cutStack(*navigation, EndedSessionStack::Keep::nothing, &screen);
}

bool answeredLoggedOut(const Reply& reply) {
    // A reply that did not fail is never taken as a logout.
    if (!reply.failed()) return false;
    const auto reason = reply.failure().reason;
    // Another failure reason gives false, and so does a login that has been stored again in the
    // meantime.
    return (reason == RequestFailure::Reason::sessionGone || reason == RequestFailure::Reason::notLoggedIn) &&
           !Session::isLoggedIn();
}

std::shared_ptr<platform::ViewController> makeRegisterProViewController() {
    return std::make_shared<RegisterProViewController>();
}

std::shared_ptr<platform::ViewController> makeRegisterViewController() {
    return std::make_shared<RegisterViewController>();
}
