#pragma once

#include <memory>

#include "Platform/UIKit/TableViewCell.h"

// A row of a redemption record page (ReturnRecordViewController): a prototype that nothing
// fills, the caption "赎回金额" with a blank ("--") amount.
class ReturnRecordCell : public platform::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ReturnRecordCell";

    ReturnRecordCell() : TableViewCell(platform::TableViewCellStyle::Value1, kReuseIdentifier) {
        textLabel()->setText("赎回金额");
        detailTextLabel()->setText("--");
    }
};
