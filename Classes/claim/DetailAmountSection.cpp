/*
 * Builds and drives the amount section, a single reused cell holding the decimal-pad field and the
 * all-in button. showClaim stores the claim for makeHeader to read later and can lock the field to
 * the trial line's fixed amount. toggleAllIn flips one flag, and both the button's picture and the
 * field's text follow it. disable locks both controls.
 */
#include "Classes/claim/DetailAmountSection.h"

#include "Classes/claim/ClaimPageLayout.h"
#include "Classes/claim/ProductDetailFormat.h"

using namespace platform;
using claimpage::makeLabel;

DetailAmountSection::DetailAmountSection(std::weak_ptr<TextFieldDelegate> delegate,
                                         std::function<void()> allIn) {
    cell_ = makeCell();
    const double width = screenWidth();
    // Example on a 375-point screen: the field spans 15 to 265 and the button 275 to 360, leaving
    // 10 points between them and a 15-point right margin.
    touziTX = std::make_shared<TextField>(Rect{15, 10, width - 125, 40});
    touziTX->setBorderStyle(TextBorderStyle::RoundedRect);
    touziTX->setKeyboardType(KeyboardType::DecimalPad);
    touziTX->setFont(Font::systemFont(15));
    touziTX->setDelegate(std::move(delegate));
    cell_->contentView()->addSubview(touziTX);
    AllInBtn = Button::withType(ButtonType::Custom);
    AllInBtn->setFrame({width - 100, 10, 85, 40});
    AllInBtn->setImage(Image::named("quanbaole_0"));
    AllInBtn->setTitle("全投");
    AllInBtn->setTitleColor(orange());
    AllInBtn->addAction(ControlEvent::TouchUpInside, [allIn = std::move(allIn)](Control&) { allIn(); });
    cell_->contentView()->addSubview(AllInBtn);
}

std::shared_ptr<TableViewCell> DetailAmountSection::cell(int64_t) const {
    return cell_;
}

std::shared_ptr<View> DetailAmountSection::makeHeader() {
    const double width = screenWidth();
    auto header = std::make_shared<View>(Rect{0, 0, width, 30});
    header->setBackgroundColor(Color::groupTableViewBackground());
    // Before any showClaim, the header shows its titles with empty values.
    const std::string residue = claim_ ? claim_->residueValueF : "";
    header->addSubview(
        makeLabel({7, 20, 150, 15}, 13, Color::gray(), TextAlignment::Left, "剩余可投  " + residue));
    // The step line is left out only for the trial line. With no claim shown yet, it appears.
    if (!claim_ || claim_->titleName != detailformat::kTrialLine) {
        const std::string step = claim_ ? claim_->stepAmountF : "";
        header->addSubview(makeLabel({width - 157, 20, 150, 15}, 13, Color::gray(), TextAlignment::Right,
                                     "递增金额  " + step));
    }
    return header;
}

std::optional<Decimal> DetailAmountSection::typedAmount() const {
    return Decimal::parseUserAmount(touziTX->text());
}

void DetailAmountSection::showClaim(const ClaimDetail& detail) {
    claim_ = detail;
    touziTX->setPlaceholder(detail.minBidAmountF.empty() ? "" : detail.minBidAmountF + " 起投");
    // The trial line fixes the amount at 2000 and locks the field. Other lines leave the field's
    // text and enabled state as they were.
    if (detail.titleName == detailformat::kTrialLine) {
        touziTX->setText("2000");
        touziTX->setEnabled(false);
    }
}

void DetailAmountSection::disable() {
    touziTX->setEnabled(false);
    AllInBtn->setEnabled(false);
}

void DetailAmountSection::toggleAllIn(const std::string& residue) {
    isAllIn_ = !isAllIn_;
    AllInBtn->setImage(Image::named(isAllIn_ ? "quanbaole" : "quanbaole_0"));
    touziTX->setText(isAllIn_ ? residue : "");
}
