/*
 * Holds three prebuilt rows (the details entry, the guarantee, the liquidity) and shows a prefix
 * of them. rowCount derives its length from the page kind and from two flags that showClaim only
 * ever sets.
 */
#include "Classes/claim/DetailInformationSection.h"

#include "Classes/claim/ProductDetailFormat.h"
#include "Classes/common/Tools.h"

using namespace platform;

DetailInformationSection::DetailInformationSection(bool listPage) : listPage_(listPage) {
    auto entry = makeCell();
    entry->textLabel()->setText("项目详情");
    entry->textLabel()->setFont(Font::systemFont(15));
    entry->setAccessoryType(TableViewCellAccessoryType::DisclosureIndicator);
    entry->setSelectionStyle(TableViewCellSelectionStyle::Default);
    cells_[0] = entry;
    cells_[1] = makeValueRow("保障方式", guaranteeMethod);
    cells_[2] = makeValueRow("流动性", liuDongLB);
}

int64_t DetailInformationSection::rowCount() const {
    // Rows are a prefix of cells_. A transferable claim shows all three, including the guarantee
    // row even without a guarantor; a guarantor alone shows two; neither shows only the entry.
    if (!listPage_) return 1;
    if (isTransferable) return 3;
    return isGuaranteedByGuarantor ? 2 : 1;
}

std::shared_ptr<TableViewCell> DetailInformationSection::cell(int64_t row) const {
    return row >= 0 && row < 3 ? cells_[row] : nullptr;
}

void DetailInformationSection::showClaim(const ClaimDetail& detail, bool newClaimPage) {
    // Newcomer pages leave both flags and the liquidity text untouched.
    if (!newClaimPage) {
        if (ValueRef(Value(detail.isTransferable)).boolValue() || detail.isRepurchasable.integerValue() != 0)
            isTransferable = true;
        liuDongLB->setText(detailformat::liquidityText(detail));
        if (detail.isGuaranteedByGuarantor.integerValue() != 0) isGuaranteedByGuarantor = true;
    }
    guaranteeMethod->setText(Tools::getGuaranteeMethod(int32_t(detail.guaranteeMethod.integerValue())));
}
