/*
 * Registers a factory for each claim page with the main storyboard, keyed by scene name, so that
 * instantiating a scene by that name builds a fresh controller. The detail page is registered
 * twice, once per layout. The introduction, background, risk and investor pages each get a
 * default-built controller.
 */
#include "Classes/claim/ClaimScenes.h"

#include <memory>

#include "Classes/claim/ClaimIntrdouceController.h"
#include "Classes/claim/InvestorViewController.h"
#include "Classes/claim/ProductDetailController.h"
#include "Classes/claim/ViewBackGroundController.h"
#include "Classes/claim/ViewRiskController.h"
#include "Classes/common/StoryboardNames.h"
#include "Platform/UIKit/Storyboard.h"

void registerClaimScenes() {
    using platform::Storyboard;
    // One class under two scenes: the ordinary layout and the newcomer one.
    Storyboard::registerScene(kMainStoryboard, "ProductDetailController", [] {
        // The ordinary layout is what makeProductDetailController gets when the route's newer flag
        // is unset.
        return std::make_shared<ProductDetailController>(ProductDetailController::Layout::Ordinary);
    });
    Storyboard::registerScene(kMainStoryboard, "NewerProductDetailController", [] {
        // The newcomer layout is reached only through the "NewerProductDetailController" name,
        // which a route with newer set asks for.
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
}
