#pragma once

#include <memory>

#include "Platform/UIKit/TableViewCell.h"

// A row of the redemption list (ReturnViewController): a prototype that nothing fills, the
// caption "投资项目" with a blank ("--") amount.
class ReturnViewCell : public platform::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ReturnViewCell";

    ReturnViewCell() : TableViewCell(platform::TableViewCellStyle::Value1, kReuseIdentifier) {
        textLabel()->setText("投资项目");
        detailTextLabel()->setText("--");
    }
};
