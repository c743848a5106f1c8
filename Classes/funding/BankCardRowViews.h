#pragma once

#include <memory>

#include "Classes/funding/BankCardRow.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

// The card row's views: the bank's logo, its name and the card's tail, laid out the same on
// every page that shows the card in use (the recharge page, the bound-card row).
struct BankCardRowViews {
    std::shared_ptr<platform::ImageView> logo;
    std::shared_ptr<platform::Label> bankName;
    std::shared_ptr<platform::Label> tail;

    // The views added to a cell's `contentView` of `width`.
    static BankCardRowViews addTo(platform::View& contentView, double width);

    // Shows `row`; no logo for a bank outside the table.
    void show(const BankCardRow& row) const;
};
