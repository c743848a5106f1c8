/*
 * Builds the services row's views once, in the constructor: a banner button for the charity
 * section and a bordered white button holding a phone icon and the spaced hotline label. setFRame
 * then places them by the screen's width from MyTableMetrics. The icon and the label are subviews
 * of the band's button, so a tap anywhere on the band reaches that one button.
 */
#include "Classes/account/MyTableFourCell.h"

#include "Classes/account/MyTableMetrics.h"
#include "Classes/ui/Hotline.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Image.h"

using namespace platform;

MyTableFourCell::MyTableFourCell(const std::string& reuseIdentifier)
    : TableViewCell(TableViewCellStyle::Default, reuseIdentifier) {
    const auto& content = contentView();
    // The gaps around the banner and the band show the table's background.
    content->setBackgroundColor(Color::groupTableViewBackground());

    taobaoBtn = std::make_shared<Button>();
    taobaoBtn->setBackgroundImage(Image::named("jingGongYi"));
    content->addSubview(taobaoBtn);

    phoneBtn = std::make_shared<Button>();
    phoneBtn->setBackgroundColor(Color::white());
    phoneBtn->setBorderWidth(1);
    phoneBtn->setBorderColor(Palette::kBorderGrey);
    content->addSubview(phoneBtn);

    phoneImg = std::make_shared<ImageView>();
    phoneImg->setImage(Image::named("My_phone"));
    phoneBtn->addSubview(phoneImg);

    phoneLB = std::make_shared<Label>();
    // The number is read once, when the cell is built, so a reused cell keeps the text it was
    // built with.
    phoneLB->setText(Hotline::spaced());
    phoneLB->setTextColor(Color::lightGray());
    phoneBtn->addSubview(phoneLB);

    // Called only here, so the frames follow the screen width at construction and are not laid out
    // again later.
    setFRame();
}

void MyTableFourCell::setFRame() {
    const double W = MyTableMetrics::screen().W;
    taobaoBtn->setFrame({0, 0, W, MyTableMetrics::kBannerHeight});
    // One point wider than the row on each side: its border shows above and below only.
    phoneBtn->setFrame({-1, MyTableMetrics::kBannerHeight + 10, W + 2, MyTableMetrics::kHotlineBandHeight});
    // The icon and the label are both 20 points tall, so a y of middle - 10 centres them in the
    // band.
    const double middle = MyTableMetrics::kHotlineBandHeight / 2;
    phoneImg->setFrame({W / 2 - 70, middle - 10, 20, 20});
    // The label starts 10 points after the icon and is 110 points wide. On a 375-point screen the
    // icon spans x 117.5 to 137.5, and the label spans 147.5 to 257.5.
    phoneLB->setFrame({phoneImg->frame().maxX() + 10, middle - 10, 110, 20});
}
