#pragma once

#include <memory>
#include <string>

#include "Classes/claim/ProductDetailSection.h"
#include "Classes/model/ClaimDetail.h"
#include "Classes/ui/AmountRing.h"
#include "Platform/UIKit/ImageView.h"

// The top of the claim detail page: the rate with the reward badge (and the bonus rate written on
// it), the ring of the sold share, and the term, the amount and the number of investors. The
// newcomer layout adds its "新手专享" badge.
class DetailSummarySection : public ProductDetailSection {
public:
    explicit DetailSummarySection(bool newer);

    std::shared_ptr<platform::TableViewCell> cell(int64_t row) const override;
    double rowHeight() const override { return 200; }
    double headerHeight() const override { return 0.1; }

    // The claim's figures, the titles of a transferred claim, and a fresh ring.
    void showClaim(const ClaimDetail& detail);
    void hideBadge();
    // The badge as an expected income with a bonus shows it: the rate written on it.
    void showBonusRate(const std::string& rate);
    // The plain badge, without a rate.
    void hideBonusRate();
    // The plain badge's picture; a rate written on it stays as it is.
    void showPlainBadge();

private:
    std::shared_ptr<platform::TableViewCell> cell_;
    std::shared_ptr<platform::Label> yieldRateLB;
    std::shared_ptr<platform::ImageView> awardImageV;
    std::shared_ptr<platform::Label> percentLB;  // the bonus rate, on the badge
    std::shared_ptr<platform::Label> newerBadge_;
    std::shared_ptr<platform::View> barView;
    std::shared_ptr<AmountRing> progressRing;
    std::shared_ptr<platform::Label> expiresTitleLB, expires, expireUnit;
    std::shared_ptr<platform::Label> jiekuanAmountTitleLB, jiekuanAmountLB;
    std::shared_ptr<platform::Label> investorNum;
};
