#pragma once

#include <memory>

#include "Classes/promo/EleTicketCard.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

// An e-coupon as a coloured card: merchant and kind, "￥" and the face value, "券号" and the
// number, the validity and, for an expired or used one, a seal. All texts are white.
class EleTicketCell : public platform::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "Cell";
    static constexpr double kRowHeight = 165;

    EleTicketCell();

    void setCard(const EleTicketCard& card);

    const std::shared_ptr<platform::ImageView>& cardView() const { return card_; }
    const std::shared_ptr<platform::ImageView>& sealView() const { return seal_; }

private:
    std::shared_ptr<platform::ImageView> card_, seal_;
    std::shared_ptr<platform::Label> name_, symbol_, value_, caption_, code_, validity_;
};
