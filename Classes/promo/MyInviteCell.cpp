/*
 * Lays out an invited friend's row as three equal columns of 14-point labels (phone, date, status)
 * over a one-point line image. setTexts must be called for each use of the cell.
 */
#include "Classes/promo/MyInviteCell.h"

#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

const Color kStatusDefault = Color::black();
const Color kInvested = Palette::kInvitedInvested;

}  // namespace

MyInviteCell::MyInviteCell() : TableViewCell(TableViewCellStyle::Default, kReuseIdentifier) {
    const double w = Screen::main().bounds().width();
    // Three columns share the screen width less 15 on each side: at width 375, each column is (375
    // - 30) / 3 = 115, so the labels start at x 15, 130 and 245.
    const double column = (w - 30) / 3;
    const auto label = [&](double x, TextAlignment alignment) {
        // Labels are kRowHeight - 1 = 59 tall, which leaves the bottom point for the line image
        // placed at y 59.
        auto made = std::make_shared<Label>(Rect{x, 0, column, kRowHeight - 1});
        made->setFont(Font::systemFont(14));
        made->setTextColor(kStatusDefault);
        made->setTextAlignment(alignment);
        contentView()->addSubview(made);
        return made;
    };
    phoneNumLB_ = label(15, TextAlignment::Left);
    createTimeLB_ = label(15 + column, TextAlignment::Center);
    investedStatusLB_ = label(15 + 2 * column, TextAlignment::Right);
    xuLineImgV_ = std::make_shared<ImageView>(Rect{15, kRowHeight - 1, w - 30, 1});
    xuLineImgV_->setImage(Image::named("myInviteCell_line.png"));
    contentView()->addSubview(xuLineImgV_);
    setSelectionStyle(TableViewCellSelectionStyle::None);
}

void MyInviteCell::setTexts(const MyInviteRowTexts& texts) {
    phoneNumLB_->setText(texts.phone);
    createTimeLB_->setText(texts.date);
    investedStatusLB_->setText(texts.status);
    // The colour is set in both cases, so a reused cell that showed an invested friend does not
    // stay green.
    investedStatusLB_->setTextColor(texts.invested ? kInvested : kStatusDefault);
}
