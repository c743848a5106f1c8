#pragma once

#include <memory>

#include "Classes/claim/ProductDetailSection.h"
#include "Classes/model/ClaimDetail.h"

// The claim detail page's way to the claim's information pages (项目详情), then, on the pages the
// claim list opens, the guarantee (保障方式) for a claim with a guarantor and the liquidity terms
// (流动性) for one that can be redeemed or transferred. What a claim offers is remembered for the
// page's life: a later claim that offers less shows no fewer rows.
class DetailInformationSection : public ProductDetailSection {
public:
    // `listPage`: opened from the claim list, the only page that shows more than the entry.
    explicit DetailInformationSection(bool listPage);

    int64_t rowCount() const override;
    std::shared_ptr<platform::TableViewCell> cell(int64_t row) const override;
    double rowHeight() const override { return 44; }

    // The guarantee's text, and for all but the newcomer pages what the claim offers and its
    // liquidity text.
    void showClaim(const ClaimDetail& detail, bool newClaimPage);

private:
    bool listPage_;
    bool isTransferable = false;
    bool isGuaranteedByGuarantor = false;
    std::shared_ptr<platform::TableViewCell> cells_[3];
    std::shared_ptr<platform::Label> guaranteeMethod;
    std::shared_ptr<platform::Label> liuDongLB;
};
