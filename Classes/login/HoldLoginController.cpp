/*
 * Builds the logged-out placeholder in code: a logo centred at the top and two buttons of full
 * width. Login is blue with a white title, registration is the reverse, and each pushes its screen
 * unanimated onto this controller's stack. The layout uses the main screen's width W: with W = 375
 * the logo spans x 97.5 to 277.5 and each button is 335 wide at x 20.
 */
#include "Classes/login/HoldLoginController.h"

#include "Classes/login/LoginProViewController.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/ui/DarkNavigationBar.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// Shared by both buttons, so they differ only in frame, title and the two colours.
std::shared_ptr<Button> actionButton(const Rect& frame, const std::string& title, const Color& titleColor,
                                     const Color& background) {
    auto button = std::make_shared<Button>(ButtonType::Custom);
    button->setFrame(frame);
    button->setTitle(title);
    button->setTitleColor(titleColor);
    button->setBackgroundColor(background);
    button->setCornerRadius(Metrics::kCornerRadius);
    return button;
}

}  // namespace

void HoldLoginController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The width comes from the main screen rather than from the view's bounds.
    const double W = Screen::main().bounds().size.width;
    auto logo = std::make_shared<ImageView>(Rect{W / 2 - 90, 60, 180, 60});
    logo->setImage(Image::named("logo"));
    view()->addSubview(logo);

    auto login = actionButton({20, 170, W - 40, 50}, "登录", Color::white(), Palette::kSessionBlue);
    login->addTarget(sharedSelf<HoldLoginController>(), &HoldLoginController::loginAcion,
                     ControlEvent::TouchUpInside);
    view()->addSubview(login);

    auto registration = actionButton({20, 240, W - 40, 50}, "注册", Palette::kSessionBlue, Color::white());
    registration->addTarget(sharedSelf<HoldLoginController>(), &HoldLoginController::registAction,
                            ControlEvent::TouchUpInside);
    view()->addSubview(registration);
}

void HoldLoginController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // Applied on every appearance, because the login screen pushed from here restyles the stack's
    // shared bar in its styleNavigationBar.
    useDarkNavigationBar(*this);
}

void HoldLoginController::loginAcion() {
    // Without a stack the tap does nothing; the same holds for registAction.
    if (auto navigation = navigationController()) {
        navigation->pushViewController(std::make_shared<LoginProViewController>(), false);
    }
}

void HoldLoginController::registAction() {
    if (auto navigation = navigationController()) {
        navigation->pushViewController(std::make_shared<RegisterProViewController>(), false);
    }
}
