#include "Classes/shell/ShellScenes.h"

#include <memory>

#include "Classes/shell/FindPwdViewController.h"
#include "Classes/shell/GestureNibs.h"
#include "Classes/shell/HoldLoginController.h"
#include "Classes/shell/LaunchViewController.h"
#include "Classes/shell/LoginViewController.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/ModPhoneViewController.h"
#include "Classes/shell/ModPwdViewController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Storyboard.h"

void registerShellScenes() {
    using platform::Storyboard;
    // The launch screen in its own navigation stack, which the gesture screens make the root.
    // Its bar is opaque like the app's own launch stack, so the login screen pushed onto it
    // starts below the bar.
    Storyboard::registerScene(kMainStoryboard, "LaunchVC", [] {
        auto launch =
            std::make_shared<platform::NavigationController>(std::make_shared<LaunchViewController>());
        launch->navigationBar().setTranslucent(false);
        launch->navigationBar().setBackgroundImage(
            platform::Image::named(MainNavigationController::kBarImageName));
        return launch;
    });
    Storyboard::registerScene(kMainStoryboard, "HoldLoginController",
                              [] { return std::make_shared<HoldLoginController>(); });
    // The login password and mobile number screens, and the older login screen.
    Storyboard::registerScene(kMainStoryboard, FindPwdViewController::kIdentifier,
                              [] { return std::make_shared<FindPwdViewController>(); });
    Storyboard::registerScene(kMainStoryboard, ModPwdViewController::kIdentifier,
                              [] { return std::make_shared<ModPwdViewController>(); });
    Storyboard::registerScene(kMainStoryboard, ModPhoneViewController::kIdentifier,
                              [] { return std::make_shared<ModPhoneViewController>(); });
    Storyboard::registerScene(kMainStoryboard, LoginViewController::kIdentifier,
                              [] { return std::make_shared<LoginViewController>(); });
    registerGestureNibs();
}
