/*
 * Builds the amount row of the payment page: a white row across the screen holding the caption,
 * the amount and the unit side by side, each sized to its text.
 */
#include "Classes/purchase/PaymentAmountRow.h"

#include "Classes/purchase/PaymentFormat.h"
#include "Classes/ui/AmountLabel.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

PaymentAmountRow::PaymentAmountRow(std::weak_ptr<const void> page, View& pageView, const std::string& amount)
    : PaymentSection(std::move(page)) {
    titleView = whiteRow(kRowGap, Screen::main().bounds().width());
    pageView.addSubview(titleView);

    auto caption = std::make_shared<Label>(Rect{15, 0, 0, kRowHeight});
    caption->setText("投资金额：");
    caption->setFont(Font::systemFont(17));
    // sizeToFit gives the width; the frame is then reset to keep that width while spanning the
    // full row height.
    caption->sizeToFit();
    caption->setFrame({15, 0, caption->frame().width(), kRowHeight});
    titleView->addSubview(caption);

    sumLable = std::make_shared<Label>();
    sumLable->setFont(Font::systemFont(20));
    keepFigureWhole(*sumLable);
    sumLable->setTextColor(orange());
    sumLable->setText(paymentformat::positiveFormat(amount));
    sumLable->sizeToFit();
    // The amount starts where the caption ends and the unit 2 points after the amount, so a longer
    // amount pushes the unit right.
    sumLable->setFrame({caption->frame().maxX(), 0, sumLable->frame().width(), kRowHeight});
    titleView->addSubview(sumLable);

    auto unit = std::make_shared<Label>();
    unit->setText("元");
    unit->setFont(Font::systemFont(17));
    unit->sizeToFit();
    unit->setFrame({sumLable->frame().maxX() + 2, 0, unit->frame().width(), kRowHeight});
    titleView->addSubview(unit);
}
