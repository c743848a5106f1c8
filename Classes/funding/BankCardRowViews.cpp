/*
 * Lays out the card row's views once and fills them later. addTo places the logo 15 in at 40×40,
 * with the name and tail at x 70, 85 narrower than `width`. show then sets their texts and image.
 */
#include "Classes/funding/BankCardRowViews.h"

#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"

using namespace platform;

BankCardRowViews BankCardRowViews::addTo(View& contentView, double width) {
    BankCardRowViews views;
    views.logo = std::make_shared<ImageView>(Rect{15, 15, 40, 40});
    contentView.addSubview(views.logo);
    views.bankName = std::make_shared<Label>(Rect{70, 12, width - 85, 24});
    views.bankName->setFont(Font::systemFont(16));
    contentView.addSubview(views.bankName);
    views.tail = std::make_shared<Label>(Rect{70, 38, width - 85, 20});
    views.tail->setFont(Font::systemFont(13));
    views.tail->setTextColor(Color::gray());
    contentView.addSubview(views.tail);
    return views;
}

void BankCardRowViews::show(const BankCardRow& row) const {
    bankName->setText(row.bankName);
    tail->setText(row.tail);
    // An empty logo name sets an empty image, so a logo left from an earlier card is cleared.
    logo->setImage(row.logo.empty() ? Image() : Image::named(row.logo));
}
