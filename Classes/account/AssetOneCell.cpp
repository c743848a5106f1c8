#include "Classes/account/AssetOneCell.h"

#include "Platform/UIKit/Font.h"

using namespace platform;

AssetOneCell::AssetOneCell(double width) : TableViewCell(TableViewCellStyle::Default, kReuseIdentifier) {
    const Color caption = Color::rgba(0.56, 0.61, 0.71);
    contentView()->setBackgroundColor(Color::rgba(0.21, 0.32, 0.53));
    auto title = std::make_shared<Label>(Rect{0, 25, width, 20});
    title->setText("总资产（元）");
    title->setTextColor(caption);
    title->setTextAlignment(TextAlignment::Center);
    totalAssetsLB = std::make_shared<Label>(Rect{0, 55, width, 40});
    totalAssetsLB->setText("--");
    totalAssetsLB->setFont(Font::systemFont(32));
    totalAssetsLB->setTextColor(Color::white());
    totalAssetsLB->setTextAlignment(TextAlignment::Center);
    incomeLB = std::make_shared<Label>(Rect{0, 110, width, 20});
    incomeLB->setText("累计收益  --");
    incomeLB->setTextColor(caption);
    incomeLB->setTextAlignment(TextAlignment::Center);
    for (const auto& view : {title, totalAssetsLB, incomeLB}) contentView()->addSubview(view);
}
