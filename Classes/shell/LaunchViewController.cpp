/*
 * Shows one full-screen guide picture with a register button that pushes the registration screen
 * without animation. The navigation bar is hidden whenever the screen is about to appear and is
 * not shown again here, so screens pushed from it keep the bar hidden unless they show it
 * themselves.
 */
#include "Classes/shell/LaunchViewController.h"

#include "Classes/login/LoginRoutes.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

void LaunchViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    const auto size = Screen::main().bounds().size;
    auto picture = std::make_shared<ImageView>(Rect{0, 0, size.width, size.height});
    picture->setImage(Image::named("yindao1"));
    view()->addSubview(picture);

    auto registerButton = std::make_shared<Button>(ButtonType::Custom);
    // The button is full width less 20 on each side, and its bottom edge sits 20 points above the
    // screen's bottom: height − 70 + 50.
    registerButton->setFrame({20, size.height - 70, size.width - 40, 50});
    registerButton->setTitle("立即注册");
    registerButton->setTitleColor(Palette::kLaunchPurple);
    registerButton->setBackgroundColor(Color::white());
    registerButton->setCornerRadius(Metrics::kCornerRadius);
    registerButton->addTarget(sharedSelf<LaunchViewController>(), &LaunchViewController::registerGoAct,
                              ControlEvent::TouchUpInside);
    view()->addSubview(registerButton);
}

void LaunchViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true);
}

void LaunchViewController::registerGoAct() {
    if (auto navigation = navigationController()) {
        navigation->pushViewController(makeRegisterViewController(), false);
    }
}
