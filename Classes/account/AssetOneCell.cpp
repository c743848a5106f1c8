/*
 * Lays out the asset summary's total block on the assets colour: a centred caption, the total at
 * size 32 in white, and the income line under it. Both values start as "--", and nothing in this
 * cell writes them again.
 */
#include "Classes/account/AssetOneCell.h"

#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Font.h"

using namespace platform;

AssetOneCell::AssetOneCell(double width) : TableViewCell(TableViewCellStyle::Default, kReuseIdentifier) {
    contentView()->setBackgroundColor(Palette::kAssetsBlock);
    auto title = std::make_shared<Label>(Rect{0, 25, width, 20});
    title->setText("总资产（元）");
    title->setTextColor(Palette::kAssetsCaption);
    title->setTextAlignment(TextAlignment::Center);
    totalAssetsLB = std::make_shared<Label>(Rect{0, 55, width, 40});
    // Its figure label starts as "--" until something else sets it.
    totalAssetsLB->setText("--");
    totalAssetsLB->setFont(Font::systemFont(32));
    totalAssetsLB->setTextColor(Color::white());
    totalAssetsLB->setTextAlignment(TextAlignment::Center);
    incomeLB = std::make_shared<Label>(Rect{0, 110, width, 20});
    incomeLB->setText("累计收益  --");
    incomeLB->setTextColor(Palette::kAssetsCaption);
    incomeLB->setTextAlignment(TextAlignment::Center);
    keepFigureWhole(*totalAssetsLB);
    keepFigureWhole(*incomeLB);
    for (const auto& view : {title, totalAssetsLB, incomeLB}) contentView()->addSubview(view);
}
