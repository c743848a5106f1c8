#include "Classes/home/HomeScenes.h"

#include <memory>

#include "Classes/home/MasterViewController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/UIKit/Storyboard.h"

void registerHomeScenes() {
    platform::Storyboard::registerScene(kMainStoryboard, "MasterViewController",
                                        [] { return std::make_shared<MasterViewController>(); });
}
