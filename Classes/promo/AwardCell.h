#pragma once

#include <memory>

#include "Classes/model/PayCoupon.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

class AwardCell;

// Told when the user taps a coupon's card or its button.
class AwardCellDelegate {
public:
    virtual ~AwardCellDelegate() = default;
    virtual void AwardCellBuyDidClick(AwardCell& cell) { (void)cell; }
};

// One branded coupon as a card (see AwardCellLook): background and symbol pictures, amount,
// code, validity, description, a button and, once used or expired, a seal. A tap anywhere on
// the card, or on its button while enabled, tells the delegate.
class AwardCell : public platform::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "AwardCell";
    static constexpr double kRowHeight = 130;

    AwardCell();

    void setData(const PayCoupon& coupon);
    void clickCellAct();
    void buyAction();

    const PayCoupon& model() const { return model_; }
    void setDelegate(std::weak_ptr<AwardCellDelegate> delegate) { delegate_ = std::move(delegate); }

    const std::shared_ptr<platform::ImageView>& bgView() const { return bgView_; }
    const std::shared_ptr<platform::Label>& amountLB() const { return amountLB_; }
    const std::shared_ptr<platform::Button>& doneBtn() const { return doneBtn_; }
    const std::shared_ptr<platform::ImageView>& sealMarkImagV() const { return sealMarkImagV_; }

private:
    PayCoupon model_;
    std::weak_ptr<AwardCellDelegate> delegate_;
    std::shared_ptr<platform::ImageView> bgView_, symbolView_, sealMarkImagV_;
    std::shared_ptr<platform::Label> amountLB_, codeLB_, timeLB_, shoumingLB_;
    std::shared_ptr<platform::Button> doneBtn_;
};
