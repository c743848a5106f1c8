/*
 * Builds the header cell's avatar, labels, arrow and buttons once in the constructor and lays them
 * out right away from the screen metrics. `setData` only changes text and the avatar image, so a
 * reused cell keeps its frames.
 */
#include "Classes/account/MyTableOneCell.h"

#include <algorithm>

#include "Classes/account/MyTableMetrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Image.h"

using namespace platform;

MyTableOneCell::MyTableOneCell(const std::string& reuseIdentifier)
    : TableViewCell(TableViewCellStyle::Default, reuseIdentifier) {
    const auto& content = contentView();

    photoImg = std::make_shared<ImageView>();
    // A corner radius of half the 70-point side, clipped, turns the square image view into a
    // circle.
    photoImg->setCornerRadius(MyTableMetrics::kAvatarSide / 2);
    photoImg->setClipsToBounds(true);  // a round avatar
    photoImg->setImage(Image::named(kAvatarPlaceholder));
    content->addSubview(photoImg);

    nameLB = std::make_shared<Label>();
    nameLB->setTextColor(Color::black());
    content->addSubview(nameLB);

    numberLB = std::make_shared<Label>();
    numberLB->setTextColor(Color::gray());
    content->addSubview(numberLB);

    rechargeBtn = std::make_shared<Button>();
    rechargeBtn->setTitle("充值");
    rechargeBtn->setTitleColor(Color::white());
    rechargeBtn->setBackgroundColor(Color::orange());
    content->addSubview(rechargeBtn);

    withdrawBtn = std::make_shared<Button>();
    withdrawBtn->setTitle("提现");
    withdrawBtn->setTitleColor(Color::orange());
    withdrawBtn->setBackgroundColor(Color::white());
    withdrawBtn->setBorderWidth(1);
    withdrawBtn->setBorderColor(Palette::kButtonBorder);
    content->addSubview(withdrawBtn);

    line = std::make_shared<View>();
    line->setBackgroundColor(Color::groupTableViewBackground());
    content->addSubview(line);

    // Above the avatar and the labels: every tap on the upper part is the account button's.
    myBtn = std::make_shared<Button>();
    myBtn->setBackgroundColor(Color::clear());
    content->addSubview(myBtn);

    accessoryImg = std::make_shared<ImageView>();
    accessoryImg->setImage(Image::named("jiantou"));
    content->addSubview(accessoryImg);

    // The frames are set here, from the screen as it is when the cell is made.
    setFRame();
}

void MyTableOneCell::setFRame() {
    const auto [W, s] = MyTableMetrics::screen();
    // On a 320-point screen (s = 1), the avatar starts at 15 and the name at 15 + 70 + 15 = 100.
    // The text ends 30 before the right edge, at 290.
    const double avatarLeft = 15 * s, textLeft = avatarLeft + MyTableMetrics::kAvatarSide + 15 * s;
    const double textRight = W - 30 * s;
    photoImg->setFrame({avatarLeft, 20, MyTableMetrics::kAvatarSide, MyTableMetrics::kAvatarSide});
    nameLB->setFrame({textLeft, 30, textRight - textLeft, 20});
    // The 15 here is not scaled, so the number starts at 100 like the name when s = 1. On a
    // 375-point screen it starts at 102.58, while the name starts at 105.16.
    const double numberLeft = avatarLeft + MyTableMetrics::kAvatarSide + 15;
    numberLB->setFrame({numberLeft, 50 + 10 * s, textRight - numberLeft, 20});
    const double arrowLeft = textRight + 15;
    // The arrow fills the gap between the text's end plus 15 and a 10·s right margin. On 320
    // points that is max(0, 320 − 10 − 305) = 5 wide. The max keeps the width from going negative
    // on narrower metrics.
    accessoryImg->setFrame(
        {arrowLeft, 20 + MyTableMetrics::kAvatarSide / 2 - 10, std::max(0.0, W - 10 * s - arrowLeft), 20});
    // The two lower buttons split the width in halves under the 110-point account area. Together
    // they fill the cell's 160 points.
    withdrawBtn->setFrame({0, MyTableMetrics::kAccountAreaHeight, W / 2, MyTableMetrics::kLowerButtonHeight});
    rechargeBtn->setFrame(
        {W / 2, MyTableMetrics::kAccountAreaHeight, W / 2, MyTableMetrics::kLowerButtonHeight});
    myBtn->setFrame({0, 0, W, MyTableMetrics::kAccountAreaHeight});
}

// The avatar's URL is empty when `record` is null, so it falls back to the placeholder like a
// missing address.
void MyTableOneCell::setData(const BaseInfoModel* record) {
    nameLB->setText(record ? record->showName : "");
    numberLB->setText(record ? record->mobilePhone : "");
    // A missing or unusable address keeps the placeholder; a reused cell never keeps the
    // avatar of an earlier record.
    photoImg->setImageUrl(record ? record->picUrl : "", Image::named(kAvatarPlaceholder));
}
