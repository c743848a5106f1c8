#pragma once

#include <memory>
#include <string>

#include "Classes/account/MyP2pTexts.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

// The row of the P2P holding lists and of a holding's receipt plan: the product (or period)
// at the top left, a date or rate line below, two amounts centred one above the other, and on
// the right a status text or the "查看" button. A receipt plan's row keeps the default font. A
// holding list's row also shows the claim's number, which the default font cannot hold beside
// the name: there the name, the number and the date or rate line stand one under the other in
// smaller sizes (kNumberedRowHeight), a text too long for its line ending in "…" short of the
// amount beside it or of the margin. Colours and alignments are fixed, except the status
// text's colour, which each row sets (or resets to the default).
class MyP2pAmountCell : public platform::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "cell";
    static constexpr double kRowHeight = 65;
    static constexpr double kNumberedRowHeight = 72;

    explicit MyP2pAmountCell(std::string reuseIdentifier = kReuseIdentifier);

    // Sets every part for this row: texts, which parts show, the status colour.
    void setTexts(const MyP2pCellTexts& texts);

    // "查看"; its owner attaches the action.
    const std::shared_ptr<platform::Button>& rightBtn() const { return rightBtn_; }

    void layoutSubviews() override;

private:
    void setFRame();
    void setNumberedFrames();

    bool numbered_ = false;  // a holding list's row, with the claim's number

    std::shared_ptr<platform::Label> leftOneLB, leftTwoLB, leftThreeLB, leftThreeOneLB, leftThreeTwoLB;
    std::shared_ptr<platform::Label> midOneLB, midTwoLB, rightLB;
    std::shared_ptr<platform::Button> rightBtn_;
};
