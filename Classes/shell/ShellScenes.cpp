#include "Classes/shell/ShellScenes.h"

#include <memory>

#include "Classes/shell/GestureNibs.h"
#include "Classes/shell/HoldLoginController.h"
#include "Classes/shell/LaunchViewController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Storyboard.h"

void registerShellScenes() {
    using platform::Storyboard;
    // The launch screen in its own navigation stack, which the gesture screens make the root.
    Storyboard::registerScene(kMainStoryboard, "LaunchVC", [] {
        return std::make_shared<platform::NavigationController>(std::make_shared<LaunchViewController>());
    });
    Storyboard::registerScene(kMainStoryboard, "HoldLoginController",
                              [] { return std::make_shared<HoldLoginController>(); });
    registerGestureNibs();
}
