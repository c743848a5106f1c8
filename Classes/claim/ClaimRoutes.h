#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Classes/model/Claim.h"
#include "Classes/model/PayCoupon.h"

namespace platform {
class ViewController;
}

// The claim pages, for the folders that open them.

// What the claim detail page is opened with: its layout (storyboard scene
// "NewerProductDetailController" for newcomers, else "ProductDetailController"), the claim as
// listed or its id, the user's coupon, and the list it was opened from ("newClaimVC",
// "oldClaimVC" or empty).
struct ProductDetailRoute {
    bool newer = false;
    std::optional<Claim> claim;
    std::string Fid;
    std::optional<PayCoupon> payCoupon;
    std::string fromPageVCName;
    std::string isValidX_fromSuper;  // the listed claim's reward badge flag
};

// The claim detail page (ProductDetailController).
std::shared_ptr<platform::ViewController> makeProductDetailController(const ProductDetailRoute& route);
