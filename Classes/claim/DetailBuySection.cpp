/*
 * Builds the buy section: a transparent cell holding the product-line note and the buy button,
 * plus a header whose income label is made anew each time makeHeader runs. The income calls write
 * to whichever label the latest header made and do nothing before the first header. close and
 * setBuyEnabled act only on the button.
 */
#include "Classes/claim/DetailBuySection.h"

#include "Classes/claim/ClaimPageLayout.h"
#include "Classes/claim/ProductDetailFormat.h"
#include "Classes/ui/Metrics.h"

using namespace platform;
using claimpage::makeLabel;

DetailBuySection::DetailBuySection(std::function<void()> buy) {
    cell_ = makeCell();
    // Both the cell and its content view are cleared, so the table's background shows around the
    // note and button.
    cell_->setBackgroundColor(Color::clear());
    cell_->contentView()->setBackgroundColor(Color::clear());
    const double width = screenWidth();
    onlyOneLB = makeLabel({10, 42, width - 20, 20}, 12, grey());
    cell_->contentView()->addSubview(onlyOneLB);
    doneBtn = Button::withType(ButtonType::Custom);
    doneBtn->setFrame({15, 72, width - 30, 44});
    doneBtn->setTitle(kBuyTitle);
    doneBtn->setTitleColor(Color::white());
    doneBtn->setBackgroundColor(orange());
    doneBtn->setCornerRadius(Metrics::kCornerRadius);
    doneBtn->addAction(ControlEvent::TouchUpInside, [buy = std::move(buy)](Control&) { buy(); });
    cell_->contentView()->addSubview(doneBtn);
}

std::shared_ptr<TableViewCell> DetailBuySection::cell(int64_t) const {
    return cell_;
}

std::shared_ptr<View> DetailBuySection::makeHeader() {
    const double width = screenWidth();
    auto header = std::make_shared<View>(Rect{0, 0, width, 30});
    header->setBackgroundColor(Color::groupTableViewBackground());
    // The new label replaces the stored reference, so a header made earlier no longer receives
    // income updates.
    shouYiLB = makeLabel({10, 20, width - 20, 40}, 13, orange(), TextAlignment::Left, kNoIncomeLine);
    shouYiLB->setNumberOfLines(0);
    shouYiLB->setLineBreakMode(LineBreakMode::WordWrapping);
    header->addSubview(shouYiLB);
    return header;
}

void DetailBuySection::showProductLineNote(const std::string& titleName) {
    // On a screen 320 points wide or narrower, the notes drop their "(限购一次)" tail.
    const bool wide = screenWidth() > 320;
    if (titleName == detailformat::kTrialLine) {
        onlyOneLB->setText(wide ? "*投资1元享2000元收益(限购一次)" : "*投资1元享2000元收益");
    } else if (titleName == detailformat::kCappedLine) {
        onlyOneLB->setText(wide ? "*100元起投限购5000元(限购一次)" : "*100元起投限购5000元");
    } else if (titleName == detailformat::kOpenLine) {
        // The open line's note is a single space, which replaces any earlier note.
        onlyOneLB->setText(" ");
    }
}

void DetailBuySection::close(int64_t claimStatus) {
    doneBtn->setEnabled(false);
    // statusTitle gives null for states without a title. The button is then still disabled but
    // keeps its current title.
    if (const char* title = detailformat::statusTitle(claimStatus)) doneBtn->setTitle(title);
}

void DetailBuySection::showIncome(const std::string& text) {
    if (!shouYiLB) return;
    // A line an answer without interest hid shows again for the next amount.
    shouYiLB->setHidden(false);
    shouYiLB->setText(text);
}

void DetailBuySection::hideIncome() {
    if (!shouYiLB) return;
    shouYiLB->setHidden(true);
    shouYiLB->setText("");
}
