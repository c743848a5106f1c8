#pragma once

#include <memory>
#include <string>

#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

// A record row of the repayment and investment lists: the claim number as title, a date under
// it, the amount on the right. setTexts sets all three, so a reused cell keeps nothing of the
// row it showed before.
class RecordRowCell : public platform::TableViewCell {
public:
    static constexpr double kRowHeight = 70;

    RecordRowCell(const std::string& reuseIdentifier, double width);

    void setTexts(const std::string& title, const std::string& date, const std::string& amount);

protected:
    std::shared_ptr<platform::Label> titleLB, dateLB, amountLB;
};
