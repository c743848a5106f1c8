#pragma once

#include <memory>

#include "Classes/fund/FoundationRowTexts.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

// One fund plan period in the fund list: the name, the three headings (yield, term, minimum)
// over their values, a separator carrying a bar as long as the sold share, and the product
// code. The labels are made once; `setTexts` sets every one of them, so a reused cell keeps
// nothing of its last row.
class FoundationCell : public platform::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "Cell";
    static constexpr double kRowHeight = 160;
    // The gap above every entry but the first.
    static constexpr double kGapHeight = 10;

    explicit FoundationCell(double screenWidth);

    void setTexts(const FoundationRowTexts& texts);

    std::shared_ptr<platform::Label> titleLabel, midOneLabel, midTwoLabel, midThreeLabel, scaleLabel,
        percentLabel, deadlineLabel, daysLabel, moneyLabel, lineLabel, lineProLabel, numberLabel;

private:
    double width_;
};
