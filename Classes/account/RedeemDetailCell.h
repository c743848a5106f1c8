#pragma once

#include <memory>

#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

// One instalment of a holding's receipt plan: "第<n>期" and its amount, the due date and the
// date received, and the status in its colour. setData sets every label, so a reused cell
// keeps nothing of the row it showed before (an unknown status shows an empty status).
class RedeemDetailCell : public platform::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "RedeemDetailCell";
    static constexpr double kRowHeight = 80;

    explicit RedeemDetailCell(double width);

    // `row`: a dictionary of the answer's `receiveLogs`.
    void setData(platform::ValueRef row);

private:
    std::shared_ptr<platform::Label> periodNoLB, amountLB, expireDateLB, incomeDateLB, statusLB;
};
