#include "Classes/home/HomeScenes.h"

#include <memory>

#include "Classes/home/ClaimIntrdouceController.h"
#include "Classes/home/InvestorViewController.h"
#include "Classes/home/MasterViewController.h"
#include "Classes/home/ProductDetailController.h"
#include "Classes/home/ProductListScenes.h"
#include "Classes/home/ViewBackGroundController.h"
#include "Classes/home/ViewRiskController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/UIKit/Storyboard.h"

void registerHomeScenes() {
    using platform::Storyboard;
    Storyboard::registerScene(kMainStoryboard, "MasterViewController",
                              [] { return std::make_shared<MasterViewController>(); });
    // One class under two scenes: the ordinary layout and the newcomer one.
    Storyboard::registerScene(kMainStoryboard, "ProductDetailController", [] {
        return std::make_shared<ProductDetailController>(ProductDetailController::Layout::Ordinary);
    });
    Storyboard::registerScene(kMainStoryboard, "NewerProductDetailController", [] {
        return std::make_shared<ProductDetailController>(ProductDetailController::Layout::Newer);
    });
    Storyboard::registerScene(kMainStoryboard, "ClaimIntrdouceController",
                              [] { return std::make_shared<ClaimIntrdouceController>(); });
    Storyboard::registerScene(kMainStoryboard, "ViewBackGroundController",
                              [] { return std::make_shared<ViewBackGroundController>(); });
    Storyboard::registerScene(kMainStoryboard, "ViewRiskController",
                              [] { return std::make_shared<ViewRiskController>(); });
    Storyboard::registerScene(kMainStoryboard, "InvestorViewController",
                              [] { return std::make_shared<InvestorViewController>(); });
    registerProductListScenes();
}
