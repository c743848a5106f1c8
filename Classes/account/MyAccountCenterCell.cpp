/*
 * Lays out an account-centre row in code when it is constructed: a 20-point icon, a title 30
 * points to its right, and a grey, right-aligned description placed from the screen's right edge.
 */
#include "Classes/account/MyAccountCenterCell.h"

#include <algorithm>

#include "Platform/UIKit/Screen.h"

using namespace platform;

MyAccountCenterCell::MyAccountCenterCell(std::string reuseIdentifier)
    : TableViewCell(TableViewCellStyle::Default, std::move(reuseIdentifier)) {
    const Rect screen = Screen::main().bounds();
    // The left margin grows with the screen: 15 points on a 320-point-wide phone.
    const double margin = std::min(screen.width(), screen.height()) / 320 * 15;

    iconImg_ = std::make_shared<ImageView>(Rect{margin, 15, 20, 20});
    contentView()->addSubview(iconImg_);

    titleLB_ = std::make_shared<Label>(Rect{margin + 30, 15, 120, 20});
    contentView()->addSubview(titleLB_);

    // The description ends 40 points short of the screen's right edge; on a 375-point screen it
    // spans 215 to 335.
    desLB_ = std::make_shared<Label>(Rect{screen.width() - 160, 15, 120, 20});
    desLB_->setTextColor(Color::gray());
    desLB_->setTextAlignment(TextAlignment::Right);
    contentView()->addSubview(desLB_);
}
