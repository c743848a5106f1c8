#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Classes/model/Claim.h"
#include "Classes/model/PayCoupon.h"
#include "Classes/shell/BaseViewController.h"
#include "Platform/UIKit/Label.h"

// The claim detail page (storyboard "Main", scenes "ProductDetailController" and
// "NewerProductDetailController"). Openers name the claim by its id `Fid` or hand over a
// `claim`, and say where they are (`fromPageVCName`: "newClaimVC", "oldClaimVC", or empty).
// Minimal form: it keeps what the opener handed over and shows the claim it was asked for; the
// claim detail issue builds the page.
class ProductDetailController : public BaseViewController {
public:
    void viewDidLoad() override;

    std::string Fid;
    std::optional<Claim> claim;
    std::string fromPageVCName;
    std::string isValidX_fromSuper;
    std::optional<PayCoupon> payCoupon;

    std::shared_ptr<platform::Label> claimLabel;
};
