#pragma once

#include <memory>
#include <string>

#include "Classes/model/MyAccountModel.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

// The 我的 tab's header row (160 points): the avatar, the display name and the mobile number
// with an arrow, over a full-width pair of buttons, 提现 on the left and 充值 on the right.
// A clear button (`myBtn`) lies over the upper 110 points, so a tap on the avatar or the
// labels is its tap. The cell only shows the record; the page attaches the buttons' actions.
class MyTableOneCell : public platform::TableViewCell {
public:
    static constexpr const char* kAvatarPlaceholder = "shoushitouxaing";

    explicit MyTableOneCell(const std::string& reuseIdentifier);

    // Shows the record's `showName`, `mobilePhone` (as the server sends it) and the avatar at
    // `picUrl`; null empties both labels and shows the placeholder avatar.
    void setData(const BaseInfoModel* record);

    const std::shared_ptr<platform::Button>& rechargeButton() const { return rechargeBtn; }
    const std::shared_ptr<platform::Button>& withdrawButton() const { return withdrawBtn; }
    const std::shared_ptr<platform::Button>& accountButton() const { return myBtn; }

private:
    void setFRame();

    std::shared_ptr<platform::ImageView> photoImg;
    std::shared_ptr<platform::Label> nameLB;
    std::shared_ptr<platform::Label> numberLB;
    std::shared_ptr<platform::Button> rechargeBtn;
    std::shared_ptr<platform::Button> withdrawBtn;
    // Kept from the layout the row was drawn from: it has no place and does not show.
    std::shared_ptr<platform::View> line;
    std::shared_ptr<platform::Button> myBtn;
    std::shared_ptr<platform::ImageView> accessoryImg;
};
