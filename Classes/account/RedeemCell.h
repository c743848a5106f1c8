#pragma once

#include "Classes/account/RecordRowCell.h"
#include "Classes/model/TradeLog.h"

// One holding of the repayment list: its claim number, next receipt date and amount.
class RedeemCell : public RecordRowCell {
public:
    static constexpr const char* kReuseIdentifier = "RedeemCell";

    explicit RedeemCell(double width) : RecordRowCell(kReuseIdentifier, width) {}

    void setData(const Receive& receive) {
        setTexts(receive.claimSn, receive.nextReceiptDate, receive.nextReceiptAmountF);
    }
};
