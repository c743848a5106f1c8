/*
 * Fills the older product cell from a Claim: resets it, narrows the title on a 320-point screen,
 * then sets the texts and the status by the amount still open.
 */
#include "Classes/products/NewProductCell.h"

#include "Classes/model/Claim.h"
#include "Platform/UIKit/Image.h"

using namespace platform;

void NewProductCell::setData(const Claim* claim) {
    resetFill();
    narrowTitleOnSmallScreen();
    if (!claim) return;
    const ProductCellRecord record = ProductCellRecord::fromClaim(*claim);
    const int64_t countDown = checkStart(record);
    // Method 1 shows the default badge resetFill restored, 2 shows the "benjindanbao" image
    // instead, and any other value leaves the badge hidden.
    if (record.guaranteeMethod == 1) {
        danbaoLogoView->setHidden(false);
    } else if (record.guaranteeMethod == 2) {
        danbaoLogoView->setHidden(false);
        danbaoLogoView->setImage(Image::named("benjindanbao"));
    }
    titleLB->setText(record.title);
    yieldRateLB->setText(rateText(record.yieldRate));
    expiresLB->setText(termText(record.term, record.termUnit, "日"));
    showStatusByResidue(record, countDown);
}
