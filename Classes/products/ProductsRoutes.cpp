/*
 * Builds the investment tab's root from the Main storyboard. The second-segment flag is set only
 * when asked; otherwise it stays as the scene built it.
 */
#include "Classes/products/ProductsRoutes.h"

#include "Classes/common/StoryboardNames.h"
#include "Classes/products/MasterViewController.h"
#include "Platform/UIKit/Storyboard.h"

std::shared_ptr<platform::ViewController> makeMasterViewController(bool isPushTwo) {
    auto master = platform::Storyboard::named(kMainStoryboard)
                      ->instantiate<MasterViewController>("MasterViewController");
    if (isPushTwo) master->setIsPushTwo(true);
    return master;
}
