#pragma once

#include <memory>

#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

// The first row of the asset summary (AssetViewController): the total assets with the income
// line under them, a prototype that nothing fills: it shows its own blanks ("--").
class AssetOneCell : public platform::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "AssetOneCell";

    explicit AssetOneCell(double width);

private:
    std::shared_ptr<platform::Label> totalAssetsLB, incomeLB;
};
