#pragma once

#include <array>
#include <memory>
#include <string>

#include "Classes/account/MyTableGrid.h"
#include "Classes/model/MyAccountModel.h"
#include "Platform/UIKit/TableViewCell.h"

// The 我的 tab's coupons row (134 points): a two-by-two grid of the counts of 体验金, 加息券,
// 现金红包 and 电子券, as the server sends them (no unit added), each quarter under a clear
// button.
class MyTableThreeCell : public platform::TableViewCell {
public:
    enum Quarter { kExperience, kInterest, kRedPacket, kECoupon };

    explicit MyTableThreeCell(const std::string& reuseIdentifier);

    // Fills the counts from `tyjCount`, `jxqCount`, `xjhbCount` and `dzqCount`; null empties
    // them (the captions stay).
    void setData(const MyAccountModel* record);

    const std::shared_ptr<platform::Button>& quarterButton(Quarter quarter) const {
        return quarters[quarter].button;
    }

private:
    void setFRame();

    std::shared_ptr<platform::View> lineOne, lineTwo;
    // 体验金, 加息券, 现金红包, 电子券.
    std::array<MyTableGridQuarter, 4> quarters;
};
