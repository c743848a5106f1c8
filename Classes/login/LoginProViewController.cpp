/*
 * Builds the login screen in code and routes its buttons. GoBtnClick hands both fields to
 * LoginRequest, and only an accepted login reaches didLogin. didLogin restores the gesture lock
 * for Session::mobile() and presents the tab shell, with the user's own gesture lock when the
 * gesture file held one and off otherwise. forgotBtnClick pushes the reset scene from the Main
 * storyboard and registerBtnClick pushes the registration screen, both animated.
 */
#include "Classes/login/LoginProViewController.h"

#include <string>

#include "Classes/common/StoryboardNames.h"
#include "Classes/common/TabShellPresentation.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/forms/SessionFormViews.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TapGestureRecognizer.h"

using namespace platform;

void LoginProViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitleForNavigation(*this, "登录");
    // The screens pushed from here show a bare back arrow.
    navigationItem().setBackBarButtonItem(std::make_shared<BarButtonItem>(""));
    // Here the view may have loaded before the screen is on a stack; viewWillAppear styles the bar
    // again for that case.
    styleNavigationBar();
    view()->setBackgroundColor(Color::groupTableViewBackground());

    // With W = 375 the logo spans x 97.5 to 277.5, and the register button sits at x 275.
    const double W = Screen::main().bounds().width();
    view()->addSubview(SessionForm::icon({W / 2 - 90, 45, 180, 60}, "logo"));

    const auto form = SessionForm::loginPanel(150, W, W - 50, weakSelf<TextFieldDelegate>());
    // Held strongly, unlike in the older login screen, so the taps below can use them without
    // locking.
    phoneTF = form.phone;
    pwdTF = form.password;
    view()->addSubview(form.panel);

    const auto self = sharedSelf<LoginProViewController>();
    GoBtn = SessionForm::mainButton({20, 300, W - 40, 50}, "登录");
    GoBtn->addTarget(self, &LoginProViewController::GoBtnClick, ControlEvent::TouchUpInside);
    forgotBtn = SessionForm::textButton({20, 370, 100, 30}, "忘记密码？", Palette::kSessionBlue);
    forgotBtn->addTarget(self, &LoginProViewController::forgotBtnClick, ControlEvent::TouchUpInside);
    // x = W - 100 with a width of 80 leaves a right margin of 20, matching the forgot button's
    // left margin.
    registerBtn = SessionForm::textButton({W - 100, 370, 80, 30}, "注册账户", Palette::kSessionBlue);
    registerBtn->addTarget(self, &LoginProViewController::registerBtnClick, ControlEvent::TouchUpInside);
    view()->addSubview(GoBtn);
    view()->addSubview(forgotBtn);
    view()->addSubview(registerBtn);

    // The recognizer captures only a weak pointer, so the view holding it does not keep the screen
    // alive; once the screen is gone a tap does nothing.
    view()->addGestureRecognizer(std::make_shared<TapGestureRecognizer>(
        [weak = weakSelf<LoginProViewController>()](GestureRecognizer&) {
            if (const auto screen = weak.lock()) screen->clickAct();
        }));
}

void LoginProViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // A screen whose view loaded before it joined a stack styles the bar on its first showing.
    styleNavigationBar();
}

// The stack's bar turns black with white items and title, and stays so for the screens after.
void LoginProViewController::styleNavigationBar() {
    const auto navigation = navigationController();
    // Without a stack nothing is styled; the call from viewWillAppear covers the first showing on
    // one.
    if (!navigation) return;
    NavigationBar& bar = navigation->navigationBar();
    bar.setBarTintColor(Color::black());
    bar.setTintColor(Color::white());
    // The current attributes are copied and only the foreground changes, so the other title
    // attributes stay.
    TextAttributes title = bar.titleTextAttributes();
    title.foregroundColor = Color::white();
    bar.setTitleTextAttributes(title);
}

void LoginProViewController::GoBtnClick() {
    // LoginRequest ignores taps while a login is on its way; the closure runs only after an
    // accepted login.
    login.send(phoneTF->text(), pwdTF->text(), [this] { didLogin(); });
}

void LoginProViewController::didLogin() {
    // This has to follow the login because it reads Session::mobile(), which LoginRequest stored
    // before calling back.
    const bool ownGesture = checkIsSetGesture();
    presentTabShellForNewSession(*this, {}, ownGesture ? NewSessionLock::ownGesture : NewSessionLock::off);
}

bool LoginProViewController::checkIsSetGesture() {
    return GestureStore::restoreForLogin(Session::mobile());
}

void LoginProViewController::forgotBtnClick() {
    const auto navigation = navigationController();
    if (!navigation) return;
    // The identifier has to match the one registerLoginScenes uses for
    // FindPwdViewController::kIdentifier.
    navigation->pushViewController(
        Storyboard::named(kMainStoryboard)->instantiateViewControllerWithIdentifier("FindPwdViewController"),
        true);
}

void LoginProViewController::registerBtnClick() {
    if (const auto navigation = navigationController()) {
        navigation->pushViewController(std::make_shared<RegisterProViewController>(), true);
    }
}

void LoginProViewController::popAction() {
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}

void LoginProViewController::clickAct() {
    // Both fields resign, whichever of them is editing.
    phoneTF->resignFirstResponder();
    pwdTF->resignFirstResponder();
}
