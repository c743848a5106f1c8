/*
 * Builds the assets cell: a total-assets band with an arrow and a safety line, then a two-by-two
 * grid of quarters below two separators. `setFRame` places the fixed parts once, and `placeTotal`
 * places everything that depends on the total's text. `setData` reruns `placeTotal`, so the arrow
 * and the line beneath follow the new amount's width.
 */
#include "Classes/account/MyTableTwoCell.h"

#include "Classes/account/MyTableMetrics.h"
#include "Classes/ui/AmountLabel.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"

using namespace platform;

namespace {

// The top of the band's icon and caption. `placeTotal` centres the amount on kTotalTop + 10, the
// icon's middle.
constexpr double kTotalTop = 15;

}  // namespace

MyTableTwoCell::MyTableTwoCell(const std::string& reuseIdentifier)
    : TableViewCell(TableViewCellStyle::Default, reuseIdentifier) {
    View& content = *contentView();
    lineOne = makeMyTableSeparator(content);
    lineTwo = makeMyTableSeparator(content);
    lineThree = makeMyTableSeparator(content);

    accessoryImg = std::make_shared<ImageView>();
    accessoryImg->setImage(Image::named("jiantou"));
    content.addSubview(accessoryImg);

    imageOne = std::make_shared<ImageView>();
    imageOne->setImage(Image::named("My_money"));
    content.addSubview(imageOne);
    titleOne = std::make_shared<Label>();
    titleOne->setText("总资产");
    content.addSubview(titleOne);
    numOne = std::make_shared<Label>();
    numOne->setTextColor(Color::red());
    numOne->setFont(Font::systemFont(28));
    keepFigureWhole(*numOne);
    content.addSubview(numOne);

    imageTwo = std::make_shared<ImageView>();
    imageTwo->setImage(Image::named("My_safe"));
    content.addSubview(imageTwo);
    titleTwo = std::make_shared<Label>();
    titleTwo->setText("账户安全险保障中");
    titleTwo->setTextColor(Color::lightGray());
    titleTwo->setFont(Font::systemFont(14));
    content.addSubview(titleTwo);

    // The order must match the Quarter enum, from kBalance to kFund.
    quarters = {MyTableGridQuarter::make(content, "My_yue", "可用余额"),
                MyTableGridQuarter::make(content, "My_jjb", "鲸鲸宝账户"),
                MyTableGridQuarter::make(content, "My_p2p", "债权资产"),
                MyTableGridQuarter::make(content, "My_foundation", "基金账户")};

    // Last, so that they take every tap on the band and the quarters.
    buttonOne = std::make_shared<Button>();
    buttonOne->setBackgroundColor(Color::clear());
    content.addSubview(buttonOne);
    for (const auto& quarter : quarters) quarter.addButton(content);

    setFRame();
}

void MyTableTwoCell::setFRame() {
    const auto [W, s] = MyTableMetrics::screen();
    // The icon and caption must be framed before `placeTotal`, which reads the caption's right
    // edge.
    imageOne->setFrame({15 * s, kTotalTop, 20, 20});
    titleOne->setFrame({imageOne->frame().maxX() + 10 * s, kTotalTop, 60, 20});
    placeTotal();
    lineOne->setFrame({0, MyTableMetrics::kTotalBandHeight, W, 1});
    // Starting at 72 and running 134 points, the middle line ends at 206, the row's full height.
    lineTwo->setFrame({(W - 1) / 2, MyTableMetrics::kTotalBandHeight, 1, 134});
    const double rowOneTop = lineOne->frame().maxY();
    const double rightColumn = lineTwo->frame().maxX();
    // The second row starts 10 below the first row's amounts.
    const double rowTwoLineTop = rowOneTop + 10 + 20 + 7 + 15 + 10;
    lineThree->setFrame({0, rowTwoLineTop, W, 1});
    const double rowTwoTop = lineThree->frame().maxY();
    quarters[kBalance].place(0, rowOneTop, s, {0, rowOneTop, W / 2, MyTableMetrics::kQuarterHeight});
    quarters[kJjb].place(rightColumn, rowOneTop, s,
                         {rightColumn, rowOneTop, W / 2, MyTableMetrics::kQuarterHeight});
    quarters[kP2p].place(0, rowTwoTop, s, {0, rowTwoTop, W / 2, MyTableMetrics::kQuarterHeight});
    quarters[kFund].place(rightColumn, rowTwoTop, s,
                          {rightColumn, rowTwoTop, W / 2, MyTableMetrics::kQuarterHeight});
    // The band's button covers the whole 72-point band above the first separator, including the
    // amount and the arrow.
    buttonOne->setFrame({0, 0, W, MyTableMetrics::kTotalBandHeight});
}

// On a 320-point screen (s = 1), the caption ends at 15 + 20 + 10 + 60 = 105, so the amount starts
// at 125. At 30 high with y = 10, the amount is centred on 25. Its width is the text's own width,
// which is why the arrow and the safety line are placed after it.
void MyTableTwoCell::placeTotal() {
    const double s = MyTableMetrics::screen().s;
    const double iconCentre = kTotalTop + 10;
    const double left = titleOne->frame().maxX() + 20 * s;
    numOne->setFrame({left, iconCentre - 15, numOne->intrinsicContentSize().width, 30});
    // The arrow sits 20·s after the amount. Its y of 72 / 2 − 10 = 26 centres its 20 points in the
    // band.
    accessoryImg->setFrame(
        {numOne->frame().maxX() + 20 * s, MyTableMetrics::kTotalBandHeight / 2 - 10, 10, 20});
    // The safety icon lines up with the amount's left edge, 7 below the amount's bottom: 40 + 7 =
    // 47.
    imageTwo->setFrame({left, numOne->frame().maxY() + 7, 15, 15});
    titleTwo->setFrame({imageTwo->frame().maxX() + 7 * s, imageTwo->frame().y(), 150, 15});
}

// `placeTotal` must come after the total's text is set, because the amount's frame takes its width
// from that text.
void MyTableTwoCell::setData(const MyAccountModel* record) {
    numOne->setText(record ? record->totalAmountF : "");
    quarters[kBalance].num->setText(record ? record->balanceF : "");
    quarters[kJjb].num->setText(record ? record->jjbAmountF : "");
    quarters[kP2p].num->setText(record ? record->p2pAmountF : "");
    quarters[kFund].num->setText(record ? record->fpAmountF : "");
    placeTotal();
}
