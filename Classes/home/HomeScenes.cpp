/*
 * Registers HomeViewController in the main storyboard under its class name; each request for that
 * scene builds a new one.
 */
#include "Classes/home/HomeScenes.h"

#include <memory>

#include "Classes/common/StoryboardNames.h"
#include "Classes/home/HomeViewController.h"
#include "Platform/UIKit/Storyboard.h"

void registerHomeScenes() {
    platform::Storyboard::registerScene(kMainStoryboard, "HomeViewController",
                                        [] { return std::make_shared<HomeViewController>(); });
}
