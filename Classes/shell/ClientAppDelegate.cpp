#include "Classes/shell/ClientAppDelegate.h"

#include <memory>

#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/StoryboardScenes.h"

std::shared_ptr<platform::ApplicationDelegate> makeClientAppDelegate() {
    // Every scene is known before the first screen is chosen.
    registerStoryboardScenes();
    return std::make_shared<AppDelegate>();
}
