#include "Classes/shell/ShellScenes.h"

#include <memory>

#include "Classes/common/MainScreenRoutes.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/fund/BuySuccessController.h"
#include "Classes/funding/CashierRoutes.h"
#include "Classes/purchase/BuyReturnController.h"
#include "Classes/purchase/PayWaitController.h"
#include "Classes/shell/LaunchViewController.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Storyboard.h"

void registerShellScenes() {
    using platform::Storyboard;
    // The launch screen in its own navigation stack, which the gesture screens make the root.
    // Its bar is opaque like the app's own launch stack, so the login screen pushed onto it
    // starts below the bar.
    Storyboard::registerScene(kMainStoryboard, "LaunchVC", [] {
        return std::make_shared<MainNavigationController>(std::make_shared<LaunchViewController>());
    });
    // The tab shell, which the login and registration screens (below the shell) reach by name.
    Storyboard::registerScene(kMainStoryboard, kTabShellScene,
                              [] { return std::make_shared<MainTabBarController>(); });
    // The web cashier's result screens, which it (below their folders) asks for by name.
    Storyboard::registerScene(kMainStoryboard, kPayWaitScene,
                              [] { return std::make_shared<PayWaitController>(); });
    Storyboard::registerScene(kMainStoryboard, kBuySuccessScene,
                              [] { return std::make_shared<BuySuccessController>(); });
    Storyboard::registerScene(kMainStoryboard, kJJBResultScene,
                              [] { return std::make_shared<JJBResultViewController>(); });
    Storyboard::registerScene(kMainStoryboard, kBuyReturnScene,
                              [] { return std::make_shared<BuyReturnController>(); });
}
