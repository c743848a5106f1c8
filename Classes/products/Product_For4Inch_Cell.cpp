/*
 * Fills an older four-inch product cell from a claim. The cell is reset first, and the claim is
 * turned into a display record. The record then sets the title, the asset-source badges, the
 * newcomer line, the serial, the rate, the term and the status by the amount still open.
 */
#include "Classes/products/Product_For4Inch_Cell.h"

#include "Classes/model/Claim.h"

using namespace platform;

void Product_For4Inch_Cell::setData(const Claim* claim) {
    resetFill();
    narrowTitleOnSmallScreen();
    // The claim check comes after the reset, so a null claim leaves a reused cell blank rather
    // than showing its previous claim.
    if (!claim) return;
    const ProductCellRecord record = ProductCellRecord::fromClaim(*claim);
    const int64_t countDown = checkStart(record);
    titleLB->setText(record.titleDisName);
    if (record.assetSourceId == "1") {
        assetSource->setHidden(false);
        assetSourceLogoImgV->setHidden(false);
    } else {
        assetSource->setHidden(true);
        assetSourceLogoImgV->setHidden(true);
        // The guarantee badge moves up to where the asset source was.
        Rect frame = danbaoLogoView->frame();
        // Only x changes, so the badge keeps its size and its vertical place.
        frame.origin.x = 76;
        danbaoLogoView->setFrame(frame);
    }
    if (record.isNewComerTag == 1) {
        // A newcomer product named "zhaocaijing" shows the trial coupon with the one-yuan line.
        // Any other newcomer product hides the coupon and shows the 100-yuan line.
        const bool newcomerTrial = record.titleName == "zhaocaijing";
        newerJuan->setHidden(!newcomerTrial);
        investWay->setText(newcomerTrial ? "投资 1 元享 2000 元收益 (限购一次)"
                                         : "100 元起投 限购 5000 元(限购一次)");
        investWay->setHidden(false);
    } else {
        newerJuan->setHidden(true);
        investWay->setHidden(true);
    }
    claimSn->setText(record.claimSn);
    yieldRateLB->setText(rateText(record.yieldRate));
    expiresLB->setText(termText(record.term, record.termUnit, "天"));
    showStatusByResidue(record, countDown);
}
