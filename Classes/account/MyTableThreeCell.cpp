/*
 * Builds the coupons cell from two separators and four grid quarters, lays them out once from the
 * screen metrics, and writes the four counts in `setData`. The quarters are stored in the enum's
 * order, so `quarterButton` and `setData` index them by name.
 */
#include "Classes/account/MyTableThreeCell.h"

#include "Classes/account/MyTableMetrics.h"

using namespace platform;

MyTableThreeCell::MyTableThreeCell(const std::string& reuseIdentifier)
    : TableViewCell(TableViewCellStyle::Default, reuseIdentifier) {
    View& content = *contentView();
    lineOne = makeMyTableSeparator(content);
    lineTwo = makeMyTableSeparator(content);
    // The order must match the Quarter enum: the first entry is kExperience, the last kECoupon.
    quarters = {MyTableGridQuarter::make(content, "My_experience", "体验金"),
                MyTableGridQuarter::make(content, "My_jiaxi", "加息券"),
                MyTableGridQuarter::make(content, "My_hongbao", "现金红包"),
                MyTableGridQuarter::make(content, "My_elec", "电子券")};
    // Last, so that they take every tap on their quarter.
    for (const auto& quarter : quarters) quarter.addButton(content);
    setFRame();
}

void MyTableThreeCell::setFRame() {
    const auto [W, s] = MyTableMetrics::screen();
    // The vertical line runs the full 134-point row, centred. Its right edge, (W + 1) / 2, is
    // where the right column starts.
    lineTwo->setFrame({(W - 1) / 2, 0, 1, MyTableMetrics::kRowHeights[2]});
    const double rightColumn = lineTwo->frame().maxX();
    // 10 below the first row's counts.
    lineOne->setFrame({0, 10 + 20 + 7 + 15 + 10, W, 1});
    const double rowTwoTop = lineOne->frame().maxY();
    quarters[kExperience].place(0, 0, s, {0, 0, W / 2, MyTableMetrics::kQuarterHeight});
    quarters[kInterest].place(rightColumn, 0, s, {rightColumn, 0, W / 2, MyTableMetrics::kQuarterHeight});
    quarters[kRedPacket].place(0, rowTwoTop, s, {0, rowTwoTop, W / 2, MyTableMetrics::kQuarterHeight});
    quarters[kECoupon].place(rightColumn, rowTwoTop, s,
                             {rightColumn, rowTwoTop, W / 2, MyTableMetrics::kQuarterHeight});
}

// Only the value labels change; the captions and icons set in `make` stay for a null record.
void MyTableThreeCell::setData(const MyAccountModel* record) {
    quarters[kExperience].num->setText(record ? record->tyjCount : "");
    quarters[kInterest].num->setText(record ? record->jxqCount : "");
    quarters[kRedPacket].num->setText(record ? record->xjhbCount : "");
    quarters[kECoupon].num->setText(record ? record->dzqCount : "");
}
