/*
 * Builds the detail page's top row once and refreshes it per claim. showClaim writes the rate,
 * term, amount and investor count and swaps in a new progress ring. The badge calls change only
 * the reward badge's picture and the bonus-rate label laid on it.
 */
#include "Classes/claim/DetailSummarySection.h"

#include "Classes/claim/ClaimPageLayout.h"
#include "Classes/claim/ProductDetailFormat.h"
#include "Classes/ui/Palette.h"

using namespace platform;
using claimpage::makeLabel;

DetailSummarySection::DetailSummarySection(bool newer) {
    cell_ = makeCell();
    const auto content = cell_->contentView();
    const double width = screenWidth();

    yieldRateLB = makeLabel({15, 22, 130, 44}, 36, orange());
    content->addSubview(yieldRateLB);
    awardImageV = std::make_shared<ImageView>(Rect{145, 26, 60, 18});
    awardImageV->setImage(Image::named("productCell_jiang"));
    content->addSubview(awardImageV);
    content->addSubview(makeLabel({15, 70, 160, 18}, 13, grey(), TextAlignment::Left, "预期年化收益率"));
    // The newcomer badge exists only in the newer layout; otherwise newerBadge_ stays null.
    if (newer) {
        newerBadge_ = makeLabel({15, 94, 64, 18}, 12, Color::white(), TextAlignment::Center, "新手专享");
        newerBadge_->setBackgroundColor(orange());
        newerBadge_->setCornerRadius(3);
        content->addSubview(newerBadge_);
    }
    barView = std::make_shared<View>(Rect{width - 115, 15, 100, 100});
    content->addSubview(barView);

    // The lower half is three equal columns: term, amount and investors. On a 375-point screen,
    // for example, each column is 125 wide.
    const double column = width / 3;
    auto line = std::make_shared<View>(Rect{15, 128, width - 30, 0.5});
    line->setBackgroundColor(Palette::kSeparator);
    content->addSubview(line);
    expiresTitleLB = makeLabel({0, 140, column, 18}, 13, grey(), TextAlignment::Center, "投资期限");
    content->addSubview(expiresTitleLB);
    // The term's number and unit split the first column: the number is right-aligned and ends 6
    // points past the column's middle, and the unit starts 8 points past it.
    expires = makeLabel({0, 164, column / 2 + 6, 24}, 17, Color::black(), TextAlignment::Right);
    content->addSubview(expires);
    expireUnit = makeLabel({column / 2 + 8, 164, column / 2 - 8, 24}, 13, Color::black());
    content->addSubview(expireUnit);
    jiekuanAmountTitleLB =
        makeLabel({column, 140, column, 18}, 13, grey(), TextAlignment::Center, "借款金额");
    content->addSubview(jiekuanAmountTitleLB);
    jiekuanAmountLB = makeLabel({column, 164, column, 24}, 17, Color::black(), TextAlignment::Center);
    content->addSubview(jiekuanAmountLB);
    content->addSubview(
        makeLabel({2 * column, 140, column, 18}, 13, grey(), TextAlignment::Center, "投资人数"));
    investorNum = makeLabel({2 * column, 164, column, 24}, 17, Color::black(), TextAlignment::Center);
    content->addSubview(investorNum);

    // The bonus-rate label is a subview of the badge, so hiding the badge hides it too.
    percentLB = std::make_shared<Label>(Rect{5, 3, 50, 12});
    percentLB->setTextColor(Palette::kAwardAmber);
    percentLB->setFont(Font::systemFont(14));
    awardImageV->addSubview(percentLB);
}

std::shared_ptr<TableViewCell> DetailSummarySection::cell(int64_t) const {
    return cell_;
}

void DetailSummarySection::showClaim(const ClaimDetail& detail) {
    yieldRateLB->setText(detailformat::rateText(detail.yieldRate));
    // A non-zero duration unit means days; zero means months.
    expireUnit->setText(detail.durationUnit.integerValue() != 0 ? "日" : "个月");
    expires->setText(detail.duration.decimalText());
    jiekuanAmountLB->setText(detail.issuePriceF);
    investorNum->setText(detail.investRecords.decimalText());
    // Type 2 retitles the term and amount columns. Other types leave the titles already there, so
    // titles set for a transferred claim stay on later claims.
    if (detail.type.integerValue() == 2) {
        expiresTitleLB->setText("转让期限");
        jiekuanAmountTitleLB->setText("转让债权");
    }

    // A fresh ring for every claim received.
    if (progressRing) progressRing->removeFromSuperview();
    progressRing =
        std::make_shared<AmountRing>(Rect{0, 0, barView->bounds().width(), barView->bounds().height()});
    progressRing->setBackgroundColor(Color::clear());
    progressRing->setType(0);
    const int64_t percent = detail.percent.integerValue();
    // The ring gets the integer percent and its text, for example "45%" for 45.
    progressRing->setPercent(int32_t(percent), Value(std::to_string(percent) + "%"), true);
    barView->addSubview(progressRing);
}

void DetailSummarySection::hideBadge() {
    awardImageV->setHidden(true);
}

void DetailSummarySection::showBonusRate(const std::string& rate) {
    percentLB->setText(rate);
    percentLB->setHidden(false);
    // Showing a rate also switches to the detail badge picture. hideBonusRate and showPlainBadge
    // switch it back.
    awardImageV->setImage(Image::named("productDetail_jiang"));
}

void DetailSummarySection::hideBonusRate() {
    percentLB->setHidden(true);
    awardImageV->setImage(Image::named("productCell_jiang"));
}

void DetailSummarySection::showPlainBadge() {
    awardImageV->setImage(Image::named("productCell_jiang"));
}
