/*
 * Builds the main screens from the main storyboard by scene name and passes each the arrival.
 */
#include "Classes/common/MainScreenRoutes.h"

#include "Classes/common/StoryboardNames.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/ViewController.h"

namespace {

std::shared_ptr<platform::ViewController> makeMainScreen(const char* scene,
                                                         const MainScreenArrival& arrival) {
    auto screen =
        platform::Storyboard::named(kMainStoryboard)->instantiateViewControllerWithIdentifier(scene);
    // Only a screen that implements ArrivalScreen gets the arrival, before it is returned; any
    // other screen comes back as the storyboard made it.
    if (const auto arriving = std::dynamic_pointer_cast<ArrivalScreen>(screen)) arriving->arrive(arrival);
    return screen;
}

}  // namespace

std::shared_ptr<platform::ViewController> makeTabShell(const MainScreenArrival& arrival) {
    return makeMainScreen(kTabShellScene, arrival);
}

std::shared_ptr<platform::ViewController> makeOlderHomeContainer(const MainScreenArrival& arrival) {
    return makeMainScreen(kOlderHomeScene, arrival);
}
