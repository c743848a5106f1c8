#pragma once

#include <memory>

#include "Classes/promo/MyInviteRowTexts.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

// An invited friend's row of the rewards list: the masked mobile number, the registration
// day and whether the friend invested (green) or not (the label's own colour), over a dashed
// line.
class MyInviteCell : public platform::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "Cell";
    static constexpr double kRowHeight = 60;

    MyInviteCell();

    // Sets every field of the row, the status colour included, so a reused cell keeps nothing
    // of the friend it showed before.
    void setTexts(const MyInviteRowTexts& texts);

    const std::shared_ptr<platform::Label>& phoneNumLB() const { return phoneNumLB_; }
    const std::shared_ptr<platform::Label>& createTimeLB() const { return createTimeLB_; }
    const std::shared_ptr<platform::Label>& investedStatusLB() const { return investedStatusLB_; }

private:
    std::shared_ptr<platform::Label> phoneNumLB_, createTimeLB_, investedStatusLB_;
    std::shared_ptr<platform::ImageView> xuLineImgV_;
};
