#pragma once

#include <memory>

#include "Classes/claim/ProductDetailSection.h"
#include "Classes/model/ClaimDetail.h"

// The foot of the claim detail page: how interest is counted (计息方式) and how the claim is
// repaid (还款方式).
class DetailMethodsSection : public ProductDetailSection {
public:
    DetailMethodsSection();

    std::shared_ptr<platform::TableViewCell> cell(int64_t row) const override;
    double rowHeight() const override { return 88; }

    void showClaim(const ClaimDetail& detail);

private:
    std::shared_ptr<platform::TableViewCell> cell_;
    std::shared_ptr<platform::Label> calcInterestMethod;
    std::shared_ptr<platform::Label> repaymentMethod;
};
