/*
 * Builds the claim detail page from a route: picks the storyboard scene by the route's newer flag,
 * then copies the route's claim, id, coupon, source list and badge flag onto the new controller.
 */
#include "Classes/claim/ClaimRoutes.h"

#include "Classes/claim/ProductDetailController.h"
#include "Classes/common/StoryboardNames.h"
#include "Platform/UIKit/Storyboard.h"

std::shared_ptr<platform::ViewController> makeProductDetailController(const ProductDetailRoute& route) {
    // The scene name alone chooses the layout that the registered factory builds.
    auto detail = platform::Storyboard::named(kMainStoryboard)
                      ->instantiate<ProductDetailController>(route.newer ? "NewerProductDetailController"
                                                                         : "ProductDetailController");
    detail->claim = route.claim;
    detail->Fid = route.Fid;
    detail->payCoupon = route.payCoupon;
    detail->fromPageVCName = route.fromPageVCName;
    detail->isValidX_fromSuper = route.isValidX_fromSuper;
    return detail;
}
