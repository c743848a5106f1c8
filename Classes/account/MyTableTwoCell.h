#pragma once

#include <array>
#include <memory>
#include <string>

#include "Classes/account/MyTableGrid.h"
#include "Classes/model/MyAccountModel.h"
#include "Platform/UIKit/TableViewCell.h"

// The 我的 tab's assets row (206 points): the total assets (总资产) large and red in the upper
// band, with an arrow that follows the amount and the line "账户安全险保障中" beneath; below, a
// two-by-two grid of 可用余额, 鲸鲸宝账户, 债权资产 and 基金账户. Five clear buttons lie over the
// band and the four quarters. The amounts are the server's display texts, shown as they come.
class MyTableTwoCell : public platform::TableViewCell {
public:
    enum Quarter { kBalance, kJjb, kP2p, kFund };

    explicit MyTableTwoCell(const std::string& reuseIdentifier);

    // Fills the five amounts from `totalAmountF`, `balanceF`, `jjbAmountF`, `p2pAmountF` and
    // `fpAmountF`; null empties them (the captions stay).
    void setData(const MyAccountModel* record);

    // The band's button (总资产), and the quarters' buttons.
    const std::shared_ptr<platform::Button>& totalButton() const { return buttonOne; }
    const std::shared_ptr<platform::Button>& quarterButton(Quarter quarter) const {
        return quarters[quarter].button;
    }

private:
    void setFRame();
    // The amount's width follows its text, and the arrow follows the amount.
    void placeTotal();

    std::shared_ptr<platform::View> lineOne, lineTwo, lineThree;
    std::shared_ptr<platform::ImageView> accessoryImg;
    std::shared_ptr<platform::ImageView> imageOne, imageTwo;
    std::shared_ptr<platform::Label> titleOne, titleTwo;
    std::shared_ptr<platform::Label> numOne;
    std::shared_ptr<platform::Button> buttonOne;
    // 可用余额, 鲸鲸宝账户, 债权资产, 基金账户.
    std::array<MyTableGridQuarter, 4> quarters;
};
