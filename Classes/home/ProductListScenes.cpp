/*
 * Registers the freshman list, the claim product list and the older home screen as scenes of the
 * Main storyboard, each factory making a new controller on every call. It then registers the list
 * cell's interface file, so these scenes can be instantiated by name only after this runs.
 */
#include "Classes/home/ProductListScenes.h"

#include <memory>

#include "Classes/home/FreshmanProductListVC.h"
#include "Classes/home/HomeViewController.h"
#include "Classes/home/ProductListController.h"
#include "Classes/home/ProductListParts.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/UIKit/Storyboard.h"

void registerProductListScenes() {
    platform::Storyboard::registerScene(kMainStoryboard, "FreshmanProductListVC",
                                        [] { return std::make_shared<FreshmanProductListVC>(); });
    platform::Storyboard::registerScene(kMainStoryboard, "ProductListController",
                                        [] { return std::make_shared<ProductListController>(); });
    platform::Storyboard::registerScene(kMainStoryboard, "HomeViewController",
                                        [] { return std::make_shared<HomeViewController>(); });
    registerProductListCellNib();
}
