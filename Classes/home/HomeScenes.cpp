#include "Classes/home/HomeScenes.h"

#include <memory>

#include "Classes/home/MasterViewController.h"
#include "Classes/home/ProductDetailController.h"
#include "Classes/home/ProductListScenes.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/UIKit/Storyboard.h"

void registerHomeScenes() {
    platform::Storyboard::registerScene(kMainStoryboard, "MasterViewController",
                                        [] { return std::make_shared<MasterViewController>(); });
    // One class under two scenes (the newcomer layout and the ordinary one).
    for (const char* scene : {"ProductDetailController", "NewerProductDetailController"}) {
        platform::Storyboard::registerScene(kMainStoryboard, scene,
                                            [] { return std::make_shared<ProductDetailController>(); });
    }
    registerProductListScenes();
}
