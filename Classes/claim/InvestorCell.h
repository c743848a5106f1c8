#pragma once

#include <memory>

#include "Classes/model/BidLog.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

// A row of a claim's investor list: the masked mobile number, the time of the bid and its
// amount.
class InvestorCell : public platform::TableViewCell {
public:
    static constexpr const char* kIdentifier = "InvestorCell";

    InvestorCell();

    // Sets all three labels for the bid (a reused cell keeps nothing of its last row).
    void setData(const ClaimBidLog& bid);

    std::shared_ptr<platform::Label> userNameLB;
    std::shared_ptr<platform::Label> dateLB;
    std::shared_ptr<platform::Label> amountLB;
};
