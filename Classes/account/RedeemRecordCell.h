#pragma once

#include "Classes/account/RecordRowCell.h"
#include "Classes/model/BidLog.h"

// One bid of the investment records: its claim number, bid date and amount.
class RedeemRecordCell : public RecordRowCell {
public:
    static constexpr const char* kReuseIdentifier = "RedeemRecordCell";

    explicit RedeemRecordCell(double width) : RecordRowCell(kReuseIdentifier, width) {}

    void setData(const BidLog& bid) { setTexts(bid.claimSn, bid.bidDate, bid.amountF); }
};
