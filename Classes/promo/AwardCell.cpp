/*
 * Builds the coupon card cell and fills it from one coupon. The constructor lays out the
 * background, symbol, amount, code, description, validity, button and seal views, with widths
 * taken from the screen width. setData takes every text, picture and colour from awardCellLook and
 * keeps the coupon for model(). A tap anywhere on the card and a tap on the enabled button both
 * end in the delegate's AwardCellBuyDidClick, so the delegate cannot tell them apart.
 */
#include "Classes/promo/AwardCell.h"

#include "Classes/promo/AwardCellLook.h"
#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/LabelContentSize.h"
#include "Classes/ui/Metrics.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TapGestureRecognizer.h"

using namespace platform;

namespace {

// A 3.5-inch screen (640 x 960 pixels) or a 4-inch one (568 points high).
bool isSmallScreen() {
    const Screen& screen = Screen::main();
    const Size pixels = screen.pixelSize();
    return (pixels.width == 640 && pixels.height == 960) || screen.bounds().height() == 568;
}

std::shared_ptr<Label> label(const Rect& frame, const Font& font, const Color& colour) {
    auto made = std::make_shared<Label>(frame);
    made->setFont(font);
    made->setTextColor(colour);
    return made;
}

}  // namespace

AwardCell::AwardCell() : TableViewCell(TableViewCellStyle::Default, kReuseIdentifier) {
    // Every horizontal position below is a share of w. On a screen 320 points wide, w is 300, so
    // the description and validity start at x 120 and are 170 wide, the amount label is 71 wide,
    // and the seal sits at x 230.
    const double w = Screen::main().bounds().width() - 20;  // the card, inset 10 on both sides
    const bool small = isSmallScreen();
    setCornerRadius(Metrics::kCornerRadius);
    setClipsToBounds(true);
    setBackgroundColor(Color::clear());
    bgView_ = std::make_shared<ImageView>(Rect{10, 0, w, kRowHeight});
    symbolView_ = std::make_shared<ImageView>(Rect{24, 40, 20, 24});
    amountLB_ = label({44, 28, 0.35 * w - 34, 48}, Font::boldSystemFont(34), Color::white());
    keepFigureWhole(*amountLB_);
    codeLB_ = label({24, 84, 0.35 * w, 20}, Font::systemFont(12), Color::darkGray());
    // On small screens the description starts 10 points lower and uses the 12-point font instead
    // of 14, so it fits above the validity line at y 72.
    shoumingLB_ = label({0.4 * w, small ? 30.0 : 20.0, 0.6 * w - 10, 40}, Font::systemFont(small ? 12 : 14),
                        Color::darkGray());
    keepLinesWithinHeight(*shoumingLB_);
    timeLB_ = label({0.4 * w, 72, 0.6 * w - 10, 20}, Font::systemFont(12), Color::gray());
    doneBtn_ = std::make_shared<Button>(Rect{0.4 * w, 96, 80, 26});
    doneBtn_->setTitleColor(Color::white());
    // The disabled title colour is what greys the button once setData disables it, for a type 1,
    // used or expired coupon.
    doneBtn_->setTitleColor(Color::lightGray(), ControlState::Disabled);
    // The button and the recogniser belong to the cell, so they never outlive it.
    doneBtn_->addAction(ControlEvent::TouchUpInside, [this](Control&) { buyAction(); });
    sealMarkImagV_ = std::make_shared<ImageView>(Rect{w - 70, 10, 70, 70});
    // The background is added first so that every other part is drawn over it; the seal is added
    // last and lies on top of the card.
    for (const std::shared_ptr<View>& part : std::initializer_list<std::shared_ptr<View>>{
             bgView_, symbolView_, amountLB_, codeLB_, shoumingLB_, timeLB_, doneBtn_, sealMarkImagV_})
        contentView()->addSubview(part);
    // This recogniser covers the whole cell, so a tap outside the button still reaches the
    // delegate through clickCellAct.
    addGestureRecognizer(
        std::make_shared<TapGestureRecognizer>([this](GestureRecognizer&) { clickCellAct(); }));
}

// Cells are reused, so every view is set again on each call; a field left out here would show the
// previous coupon's value.
void AwardCell::setData(const PayCoupon& coupon) {
    const AwardCellLook look = awardCellLook(coupon);
    model_ = coupon;
    bgView_->setImage(Image::named(look.background));
    symbolView_->setImage(Image::named(look.symbol));
    amountLB_->setText(look.amount);
    amountLB_->setTextColor(look.amountColor);
    codeLB_->setText(look.code);
    timeLB_->setText(look.time);
    shoumingLB_->setText(look.desc);
    doneBtn_->setTitle(look.buttonTitle);
    doneBtn_->setEnabled(look.buttonEnabled);
    // A coupon without a seal hides the view and clears its picture, so a reused cell does not
    // keep an earlier coupon's seal.
    sealMarkImagV_->setHidden(look.seal.empty());
    sealMarkImagV_->setImage(look.seal.empty() ? Image() : Image::named(look.seal));
}

void AwardCell::clickCellAct() {
    // The delegate is held weakly: once it is gone, the lock fails and the tap does nothing.
    if (const auto delegate = delegate_.lock()) delegate->AwardCellBuyDidClick(*this);
}

// The button takes the same path as a tap on the card.
void AwardCell::buyAction() {
    if (const auto delegate = delegate_.lock()) delegate->AwardCellBuyDidClick(*this);
}
