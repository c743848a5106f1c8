/*
 * Registers a factory with the Main storyboard for each of the three product-list scenes, so that
 * instantiating one of these scene names builds a new controller of that class. It then registers
 * the lists' cell interface file. TabPagesController and makeMasterViewController look these
 * scenes up by the same names.
 */
#include "Classes/products/ProductListScenes.h"

#include <memory>

#include "Classes/common/StoryboardNames.h"
#include "Classes/products/FreshmanProductListVC.h"
#include "Classes/products/MasterViewController.h"
#include "Classes/products/ProductListController.h"
#include "Classes/products/ProductListParts.h"
#include "Platform/UIKit/Storyboard.h"

void registerProductListScenes() {
    using platform::Storyboard;
    Storyboard::registerScene(kMainStoryboard, "MasterViewController",
                              [] { return std::make_shared<MasterViewController>(); });
    Storyboard::registerScene(kMainStoryboard, "FreshmanProductListVC",
                              [] { return std::make_shared<FreshmanProductListVC>(); });
    Storyboard::registerScene(kMainStoryboard, "ProductListController",
                              [] { return std::make_shared<ProductListController>(); });
    registerProductListCellNib();
}
