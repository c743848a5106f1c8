/*
 * Builds each activity card once, in the constructor. The card is white and rounded, inset 10 from
 * the screen edges, with the picture filling its top and the name in the bottom 40 points.
 * setActivity only changes the content, so a reused cell keeps this layout.
 */
#include "Classes/promo/ActiveCell.h"

#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

constexpr double kSide = 10;
constexpr double kNameHeight = 40;

}  // namespace

ActiveCell::ActiveCell() : TableViewCell(TableViewCellStyle::Default, kReuseIdentifier) {
    const double w = Screen::main().bounds().width();
    auto card = std::make_shared<View>(Rect{kSide, 0, w - 2 * kSide, kRowHeight});
    card->setBackgroundColor(Color::white());
    card->setCornerRadius(4);
    card->setClipsToBounds(true);
    logoView_ = std::make_shared<ImageView>(Rect{0, 0, w - 2 * kSide, kRowHeight - kNameHeight});
    logoView_->setContentMode(ContentMode::ScaleAspectFill);
    card->addSubview(logoView_);
    // On a screen 320 wide the card is 300 wide and the picture 300 by 153. The name starts at y
    // 153 and is 276 wide after 12 on each side.
    titleLB_ = std::make_shared<Label>(Rect{12, kRowHeight - kNameHeight, w - 2 * kSide - 24, kNameHeight});
    titleLB_->setFont(Font::systemFont(15));
    titleLB_->setTextColor(Color::darkGray());
    card->addSubview(titleLB_);
    contentView()->addSubview(card);
    setBackgroundColor(Color::clear());
    contentView()->setBackgroundColor(Color::clear());
}

void ActiveCell::setActivity(const std::string& name, const std::string& pictureUrl) {
    titleLB_->setText(name);
    if (pictureUrl.empty())
        logoView_->setImage(Image());
    else
        logoView_->setImageUrl(pictureUrl);
}
