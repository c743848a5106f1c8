/*
 * Lays out a caption over an amount, inset 15 on each side. The amount starts as "--" and is never
 * set here.
 */
#include "Classes/account/AssetTwoCell.h"
#include "Classes/ui/AmountLabel.h"

#include "Platform/UIKit/Font.h"

using namespace platform;

AssetTwoCell::AssetTwoCell(double width) : TableViewCell(TableViewCellStyle::Default, kReuseIdentifier) {
    titeLB = std::make_shared<Label>(Rect{15, 25, width - 30, 20});
    titeLB->setText("资产（元）");
    titeLB->setTextColor(Color::gray());
    titeLB->setFont(Font::systemFont(14));
    amountLB = std::make_shared<Label>(Rect{15, 55, width - 30, 30});
    amountLB->setText("--");
    amountLB->setTextColor(Color::darkGray());
    amountLB->setFont(Font::systemFont(20));
    keepFigureWhole(*amountLB);
    contentView()->addSubview(titeLB);
    contentView()->addSubview(amountLB);
}
