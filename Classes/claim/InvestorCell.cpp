/*
 * Lays out one investor row, with the name and bid time stacked on the left and the amount
 * right-aligned, then fills the labels from a bid log.
 */
#include "Classes/claim/InvestorCell.h"

#include "Classes/common/Tools.h"
#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

InvestorCell::InvestorCell() : TableViewCell(TableViewCellStyle::Default, kIdentifier) {
    const double width = Screen::main().bounds().width();
    setBackgroundColor(Color::white());
    userNameLB = std::make_shared<Label>(Rect{15, 12, 200, 22});
    userNameLB->setFont(Font::systemFont(15));
    contentView()->addSubview(userNameLB);
    dateLB = std::make_shared<Label>(Rect{15, 40, 200, 18});
    dateLB->setFont(Font::systemFont(12));
    dateLB->setTextColor(Color::gray());
    contentView()->addSubview(dateLB);
    // The amount label ends 15 points from the right edge.
    amountLB = std::make_shared<Label>(Rect{width - 175, 24, 160, 22});
    amountLB->setFont(Font::systemFont(15));
    amountLB->setTextColor(Palette::kBrandOrange);
    amountLB->setTextAlignment(TextAlignment::Right);
    keepFigureWhole(*amountLB);
    contentView()->addSubview(amountLB);
}

void InvestorCell::setData(const ClaimBidLog& bid) {
    userNameLB->setText(Tools::formatPhoneNum(bid.mobilePhone));
    // bidDate holds milliseconds, and dividing by 1000 gives seconds; for example, 90000 becomes
    // 90. An empty bidDate clears the label instead.
    dateLB->setText(bid.bidDate.isEmpty() ? ""
                                          : Tools::stringFromDate(Tools::getDateWithTimeInterval(
                                                bid.bidDate.integerValue() / 1000)));
    amountLB->setText(bid.bidAmount);
}
