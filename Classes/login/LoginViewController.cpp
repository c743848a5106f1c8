/*
 * The older login screen, laid out in code over its storyboard scene. It hides the stack's bar
 * while it shows and restores it as it leaves, using shownIn because a popped screen no longer
 * reaches its stack. loginAction sends the fields through LoginRequest. An accepted login restores
 * the gesture lock, then pops the screen when isCustom_ is set, or pushes the older home container
 * marked isLogin.
 */
#include "Classes/login/LoginViewController.h"

#include <string>

#include "Classes/common/MainScreenRoutes.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/forms/SessionFormViews.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

using SessionForm::textOf;

void LoginViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    buildForm();
}

// The scene as the interface file lays it out.
void LoginViewController::buildForm() {
    // The width is taken from the view's bounds, unlike the newer screen, which uses the main
    // screen.
    const double W = view()->bounds().width();
    view()->addSubview(SessionForm::icon({W / 2 - 90, 80, 180, 60}, "logo"));

    const auto form = SessionForm::loginPanel(180, W, W - 80, weakSelf<TextFieldDelegate>());
    view()->addSubview(form.panel);

    auto button = SessionForm::mainButton({20, 330, W - 40, 50}, "登录");
    button->addTarget(sharedSelf<LoginViewController>(), &LoginViewController::loginAction,
                      ControlEvent::TouchUpInside);
    view()->addSubview(button);

    phoneTF = form.phone;
    pwdTF = form.password;
    loginBtn = button;
}

void LoginViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Refreshed on every appearance, so it always names the latest stack.
    shownIn = navigationController();
    if (const auto navigation = shownIn.lock()) navigation->setNavigationBarHidden(true, animated);
}

void LoginViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // A popped screen has already left its stack here, so the stack it showed in is kept.
    if (const auto navigation = shownIn.lock()) navigation->setNavigationBarHidden(false, animated);
}

void LoginViewController::loginAction() {
    login.send(textOf(phoneTF), textOf(pwdTF), [this] { didLogin(); });
}

void LoginViewController::didLogin() {
    // Runs before any navigation, even when there is no stack; its result is ignored.
    checkIsSetGesture();

    const auto navigation = navigationController();
    // Without a stack the login is stored, but the screen stays as it is.
    if (!navigation) return;
    if (isCustom_) {
        navigation->popViewController(true);
        return;
    }
    MainScreenArrival arrival;
    arrival.isLogin = true;
    // An unanimated push, so this screen stays beneath the home container on the stack.
    navigation->pushViewController(makeOlderHomeContainer(arrival), false);
}

void LoginViewController::checkIsSetGesture() {
    GestureStore::restoreForLogin(Session::mobile());
}

bool LoginViewController::textFieldShouldReturn(TextField& field) {
    // Return only puts the keyboard away; it neither moves to the password nor submits.
    field.resignFirstResponder();
    return true;
}

void LoginViewController::touchesBegan(const Touches& touches) {
    BaseViewController::touchesBegan(touches);
    view()->endEditing(true);
}
