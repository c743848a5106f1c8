// The page's views, laid out as the scene of the "Main" storyboard has them.
#include "Classes/purchase/BuyViewController.h"
#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Label.h"

using namespace platform;

namespace {

// The rows and the done button use this fixed width rather than the page's own bounds, so every
// row spans 375 units whatever the screen.
constexpr double kWidth = 375;
// This is the height of the one-line rows (coupon, balance, and the top line of the card row).
// checkBox centres its box in it, and the row titles take it as their height.
constexpr double kBuyRowHeight = 44;

// Makes a white strip at `y` across the full width and adds it to `parent`. The strip is returned
// so the caller can hang controls on it or keep it, as `cardView` is kept.
std::shared_ptr<View> row(View& parent, double y, double height = kBuyRowHeight) {
    auto view = std::make_shared<View>(Rect{0, y, kWidth, height});
    view->setBackgroundColor(Color::white());
    parent.addSubview(view);
    return view;
}

// Titles that never change are added and dropped. Labels the page fills later are kept in outlets.
// Both start at font size 15 unless a size is given.
std::shared_ptr<Label> label(View& parent, const Rect& frame, const std::string& text, double size = 15) {
    auto view = std::make_shared<Label>(frame);
    view->setText(text);
    view->setFont(Font::systemFont(size));
    parent.addSubview(view);
    return view;
}

// Makes a 22×22 circle: radius 11 is half its side. It sits 11 below `y`, so in a 44-high row it
// is centred (11 + 22 + 11 = 44). It shows ✓ only when selected, so the tag is what tells the
// three boxes apart.
std::shared_ptr<Button> checkBox(View& parent, double y, int64_t tag) {
    auto box = std::make_shared<Button>(Rect{15, y + 11, 22, 22});
    box->setTag(tag);
    box->setBorderWidth(1);
    box->setBorderColor(Palette::kBrandOrange);
    box->setCornerRadius(11);
    box->setTitle("✓", ControlState::Selected);
    box->setTitleColor(Palette::kBrandOrange, ControlState::Selected);
    parent.addSubview(box);
    return box;
}

}  // namespace

// Lays out top to bottom: amount row 10–60, figure lines at 64 and 88, coupon row 116–160, balance
// row 166–210, card row 216–286, then the button block. Every button target is the page's own
// shared self.
void BuyViewController::buildViews() {
    View& page = *view();
    const auto self = sharedSelf<BuyViewController>();

    // The amount, changed in steps.
    auto amountRow = row(page, 10, 50);
    label(*amountRow, {15, 0, 80, 50}, "投资金额");
    // Minus, field and plus sit side by side in the 50-high row. Minus covers 110–144, the field
    // 148–298 and plus 302–336, each 34 high and 8 down, so they are centred.
    jianBtn = std::make_shared<Button>(Rect{110, 8, 34, 34});
    jianBtn->setTitle("－");
    jianBtn->setTitleColor(Palette::kBrandOrange);
    jianBtn->addTarget(self, &BuyViewController::jianAcion, ControlEvent::TouchUpInside);
    amountRow->addSubview(jianBtn);
    amountLB = std::make_shared<TextField>(Rect{148, 8, 150, 34});
    amountLB->setTextAlignment(TextAlignment::Center);
    amountLB->setBorderStyle(TextBorderStyle::Line);
    amountRow->addSubview(amountLB);
    addBtn = std::make_shared<Button>(Rect{302, 8, 34, 34});
    addBtn->setTitle("＋");
    addBtn->setTitleColor(Palette::kBrandOrange);
    addBtn->addTarget(self, &BuyViewController::addAction, ControlEvent::TouchUpInside);
    amountRow->addSubview(addBtn);

    // These figure labels start empty; the loads and updateViews fill them.
    shyuAmountLB = label(page, {15, 64, 170, 20}, "", 13);
    stepAmountLB = label(page, {190, 64, 170, 20}, "", 13);
    label(page, {15, 88, 70, 20}, "预计收益", 13);
    shouYiLB = label(page, {85, 88, 280, 20}, "", 13);
    shouYiLB->setTextColor(Palette::kBrandOrange);
    keepFigureWhole(*shyuAmountLB);
    keepFigureWhole(*stepAmountLB);
    keepFigureWhole(*shouYiLB);

    // The coupon row.
    auto couponRow = row(page, 116);
    awardBtn = checkBox(*couponRow, 0, kAwardBoxTag);
    awardBtn->addTarget(self, &BuyViewController::awardBtnClik, ControlEvent::TouchUpInside);
    label(*couponRow, {45, 0, 80, kBuyRowHeight}, "鲸鲸券");
    awardLB = label(*couponRow, {130, 0, 230, kBuyRowHeight}, "选择鲸鲸券");
    awardLB->setTextAlignment(TextAlignment::Right);

    // The balance part.
    auto balanceRow = row(page, 166);
    yueBtn = checkBox(*balanceRow, 0, kBalanceBoxTag);
    yueBtn->addTarget(self, &BuyViewController::yueAction, ControlEvent::TouchUpInside);
    label(*balanceRow, {45, 0, 100, kBuyRowHeight}, "账户余额");
    zhangHYELB = label(*balanceRow, {150, 0, 210, kBuyRowHeight}, "");
    zhangHYELB->setTextAlignment(TextAlignment::Right);

    // The card part, or the card number of a user without a bound card.
    cardView = row(page, 216, 70);
    cardBtn = checkBox(*cardView, 0, kCardBoxTag);
    cardBtn->addTarget(self, &BuyViewController::cardAction, ControlEvent::TouchUpInside);
    cardTitleLB = label(*cardView, {45, 0, 90, kBuyRowHeight}, "银行卡支付");
    cardAmountLB = label(*cardView, {150, 0, 210, kBuyRowHeight}, "");
    cardAmountLB->setTextAlignment(TextAlignment::Right);
    keepFigureWhole(*cardAmountLB);
    // The number field shares the top line with `cardAmountLB`. Its delegate is the page, held
    // weakly, so the page's text-field methods govern its editing.
    cardNumTX = std::make_shared<TextField>(Rect{135, 6, 225, 32});
    cardNumTX->setPlaceholder("请输入银行卡号");
    cardNumTX->setKeyboardType(KeyboardType::NumberPad);
    cardNumTX->setBorderStyle(TextBorderStyle::RoundedRect);
    cardNumTX->setDelegate(weakSelf<TextFieldDelegate>());
    cardView->addSubview(cardNumTX);
    cardNumLB = label(*cardView, {135, 44, 225, 20}, "", 13);
    cardNumLB->setTextColor(Color::darkGray());

    // What lies below the card row moves with it.
    top = 20;
    belowCardView = std::make_shared<View>(Rect{0, cardView->frame().maxY() + top, kWidth, 60});
    page.addSubview(belowCardView);
    // The button is inset 15 on each side, so it is 345 wide inside the 375-wide block.
    doneBtn = std::make_shared<Button>(Rect{15, 0, kWidth - 30, 44});
    doneBtn->setTitle("确认投资");
    doneBtn->setTitleColor(Color::white());
    doneBtn->setBackgroundColor(Palette::kBrandOrange);
    doneBtn->setCornerRadius(Metrics::kCornerRadius);
    doneBtn->addTarget(self, &BuyViewController::doneAction, ControlEvent::TouchUpInside);
    belowCardView->addSubview(doneBtn);
}
