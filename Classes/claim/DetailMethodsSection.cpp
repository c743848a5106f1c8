/*
 * Builds one 88-point row with two label pairs: the interest method, turned from its code into
 * text by Tools, and the repayment method, shown as the claim's own text.
 */
#include "Classes/claim/DetailMethodsSection.h"

#include "Classes/claim/ClaimPageLayout.h"
#include "Classes/common/Tools.h"

using namespace platform;
using claimpage::makeLabel;

DetailMethodsSection::DetailMethodsSection() {
    cell_ = makeValueRow("计息方式", calcInterestMethod);
    const double width = screenWidth();
    cell_->contentView()->addSubview(
        makeLabel({15, 56, 100, 20}, 14, grey(), TextAlignment::Left, "还款方式"));
    // The repayment pair sits 56 points down, under the value row made for the interest method.
    repaymentMethod = makeLabel({110, 56, width - 125, 20}, 14, Color::black(), TextAlignment::Right);
    cell_->contentView()->addSubview(repaymentMethod);
}

std::shared_ptr<TableViewCell> DetailMethodsSection::cell(int64_t) const {
    return cell_;
}

void DetailMethodsSection::showClaim(const ClaimDetail& detail) {
    calcInterestMethod->setText(
        Tools::getCalcInterestMethod(int32_t(detail.calcInterestMethod.integerValue())));
    repaymentMethod->setText(detail.repaymentMethodCN);
}
