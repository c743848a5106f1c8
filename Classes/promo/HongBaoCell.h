#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

// A red packet's row: the packet picture with the amount after "￥", the rule text, the
// validity and a button, laid out for the screen it runs on. HongBaoListCell draws a usable
// packet, OldHongBaoListCell a used or expired one; they differ only in their look.
class HongBaoCell : public platform::TableViewCell {
public:
    static constexpr double kRowHeight = 140;

    struct Look {
        std::string background;
        platform::Color symbolColor;
        platform::Color dateColor;
        platform::Color buttonBackground;
        platform::Color buttonTitleColor;
        bool smallerAmountOnSmallScreens = false;
    };

    HongBaoCell(const std::string& reuseIdentifier, const Look& look);

    // Fills the row. The button runs `use` (none: the button does nothing); `choosing` hides
    // it and moves the amount down into its place.
    void setPacket(const std::string& money, const std::string& rule, const std::string& date,
                   const std::string& buttonTitle, bool buttonShown, bool choosing,
                   std::function<void()> use);

    const std::shared_ptr<platform::ImageView>& backImg() const { return backImg_; }
    const std::shared_ptr<platform::Label>& yangLB() const { return yangLB_; }
    const std::shared_ptr<platform::Label>& moneyLB() const { return moneyLB_; }
    const std::shared_ptr<platform::Label>& ruleLB() const { return ruleLB_; }
    const std::shared_ptr<platform::Label>& dateLB() const { return dateLB_; }
    const std::shared_ptr<platform::Button>& doBtn() const { return doBtn_; }

private:
    std::shared_ptr<platform::ImageView> backImg_;
    std::shared_ptr<platform::Label> yangLB_, moneyLB_, ruleLB_, dateLB_;
    std::shared_ptr<platform::Button> doBtn_;
    std::function<void()> use_;
};
