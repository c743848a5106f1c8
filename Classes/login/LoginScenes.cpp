/*
 * Registers one factory per scene name with the Main storyboard, seven scenes in all; each
 * instantiation builds a new controller. LoginProViewController::forgotBtnClick looks up the reset
 * scene by its name, so these registrations have to be in place before it runs.
 */
#include "Classes/login/LoginScenes.h"

#include <memory>

#include "Classes/common/MainScreenRoutes.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/login/FindPwdViewController.h"
#include "Classes/login/HoldLoginController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/login/LoginViewController.h"
#include "Classes/login/ModPhoneViewController.h"
#include "Classes/login/ModPwdViewController.h"
#include "Classes/login/RegisterProViewController.h"
#include "Platform/UIKit/Storyboard.h"

void registerLoginScenes() {
    using platform::Storyboard;
    // Registered under a string literal rather than a kIdentifier constant; that string is the
    // lookup key.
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
    // The login and registration screens, for the web pages (below this folder) that open them.
    Storyboard::registerScene(kMainStoryboard, kLoginProScene,
                              [] { return std::make_shared<LoginProViewController>(); });
    // kLoginProScene and kRegisterProScene are shared names, so the pages that open these screens
    // must look them up under the same names.
    Storyboard::registerScene(kMainStoryboard, kRegisterProScene,
                              [] { return std::make_shared<RegisterProViewController>(); });
}
