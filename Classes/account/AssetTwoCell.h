#pragma once

#include <memory>

#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

// A row of the asset summary (AssetViewController) below the first: a caption and an amount,
// a prototype that nothing fills: it shows its own blanks ("--").
class AssetTwoCell : public platform::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "AssetTwoCell";

    explicit AssetTwoCell(double width);

private:
    std::shared_ptr<platform::Label> titeLB, amountLB;
};
