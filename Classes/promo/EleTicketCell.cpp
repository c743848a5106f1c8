/*
 * Builds the table cell that draws one e-coupon as a card. The constructor places an image view
 * and white labels at fixed offsets worked out from the main screen's width, and stacks them in
 * the content view. setCard then fills them from an EleTicketCard, so a reused cell shows whatever
 * the last setCard gave it.
 */
#include "Classes/promo/EleTicketCell.h"
#include "Classes/ui/AmountLabel.h"

#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

std::shared_ptr<Label> whiteLabel(const Rect& frame, const Font& font, TextAlignment alignment) {
    auto label = std::make_shared<Label>(frame);
    label->setTextColor(Color::white());
    label->setFont(font);
    label->setTextAlignment(alignment);
    return label;
}

}  // namespace

// Frames come from the main screen's width, not the cell's. For example, with w = 375 the card
// runs from x 10 and is 355 wide, the value label is 127.5 wide from x 70, and the caption starts
// at x 197.5.
EleTicketCell::EleTicketCell() : TableViewCell(TableViewCellStyle::Default, kReuseIdentifier) {
    const double w = Screen::main().bounds().width();
    setBackgroundColor(Color::groupTableViewBackground());
    card_ = std::make_shared<ImageView>(Rect{10, 0, w - 20, kRowHeight});
    name_ = whiteLabel({50, 25, w - 100, 20}, Font::systemFont(20), TextAlignment::Center);
    symbol_ = whiteLabel({40, 60, 30, 40}, Font::boldSystemFont(25), TextAlignment::Center);
    symbol_->setText("￥");
    value_ = whiteLabel({70, 60, w / 2 - 60, 60}, Font::boldSystemFont(38), TextAlignment::Center);
    keepFigureWhole(*value_);
    caption_ = whiteLabel({w / 2 + 10, 60, 60, 20}, Font::systemFont(17), TextAlignment::Left);
    caption_->setText("券号");
    code_ = whiteLabel({w / 2 + 10, 95, 120, 20}, Font::systemFont(13), TextAlignment::Left);
    validity_ = whiteLabel({40, 125, 180, 20}, Font::systemFont(17), TextAlignment::Left);
    seal_ = std::make_shared<ImageView>(Rect{w / 2 - 20, 50, 80, 80});
    // The order of addSubview sets the stacking: card_ goes first so every other part draws over
    // it, and seal_ goes last so it lies on top of the value.
    for (const std::shared_ptr<View>& part : std::initializer_list<std::shared_ptr<View>>{
             card_, name_, symbol_, value_, caption_, code_, validity_, seal_})
        contentView()->addSubview(part);
}

void EleTicketCell::setCard(const EleTicketCard& card) {
    // An empty name sets an empty Image, which clears any picture a reused cell kept from an
    // earlier row.
    card_->setImage(card.card.empty() ? Image() : Image::named(card.card));
    name_->setText(card.name);
    value_->setText(card.value);
    code_->setText(card.code);
    validity_->setText(card.validity);
    seal_->setImage(card.seal.empty() ? Image() : Image::named(card.seal));
}
