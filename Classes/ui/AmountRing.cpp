/*
 * Builds the sold-share ring. setup creates a centred label and a drawing subview sized to the
 * ring's bounds at that moment. setPercent hands the share and the type to the drawing subview and
 * stores the centre value. layoutSubviews turns that stored value into the label's text and
 * recentres the label. Nothing here resizes the drawing subview later, so the ring's frame must be
 * right when it is constructed.
 */
#include "Classes/ui/AmountRing.h"

#include <algorithm>

#include "Platform/UIKit/Font.h"

using namespace platform;

AmountRing::AmountRing() : AmountRing(Rect{}) {}

AmountRing::AmountRing(const Rect& frame) : View(frame) {
    setup();
}

void AmountRing::setup() {
    setBackgroundColor(Color::clear());
    setClipsToBounds(false);

    percentLabel_ = std::make_shared<Label>(Rect{0, 0, 50, 50});
    percentLabel_->setFont(Font::systemFont(23));
    percentLabel_->setTextColor(AmountRingPercentLayer::ringColor());
    percentLabel_->setTextAlignment(TextAlignment::Center);
    percentLabel_->setAdjustsFontSizeToFitWidth(true);
    percentLabel_->setMinimumScaleFactor(10.0 / 23.0);  // down to a 10-point font
    addSubview(percentLabel_);

    percentLayer_ = std::make_shared<AmountRingPercentLayer>(bounds());
    percentLayer_->setPercent(0);
    percentLayer_->setNeedsDisplay();
    addSubview(percentLayer_);
}

void AmountRing::setPercent(int32_t percent, const Value& amount, bool animated) {
    (void)animated;
    // Dividing by 100.0 keeps the fraction: 45 gives 0.45, 150 is limited to 1.0 and -5 to 0.0.
    percentLayer_->setPercent(std::clamp(percent / 100.0, 0.0, 1.0));
    amt_ = amount;
    // The type is copied to the layer only here, so setType must come before setPercent to reach
    // the drawing.
    percentLayer_->setType(type_);
    setNeedsLayout();
    percentLayer_->setNeedsDisplay();
}

void AmountRing::layoutSubviews() {
    const ValueRef stored(amt_);
    std::string text;
    if (stored.isNumber()) {
        // A number is replaced in amt_ by its string value, so later layouts of the same amount
        // take the string branch.
        amt_ = stored.stringValue();
        text = amt_.get<std::string>();
    } else if (stored.isString()) {
        text = stored.text();
    }
    percentLabel_->setText(text);
    const Rect own = frame();
    const Rect label = percentLabel_->frame();
    // Keeps the label's own size (50 by 50 from setup) and centres it in the ring's frame.
    percentLabel_->setFrame({own.width() / 2 - label.width() / 2, own.height() / 2 - label.height() / 2,
                             label.width(), label.height()});
    View::layoutSubviews();
}
