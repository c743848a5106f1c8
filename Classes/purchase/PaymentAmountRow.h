#pragma once

#include <memory>
#include <string>

#include "Classes/purchase/PaymentSection.h"

// The order-confirm page's first row: "投资金额：" and the amount, grouped with two decimals, "元".
class PaymentAmountRow : public PaymentSection {
public:
    PaymentAmountRow(std::weak_ptr<const void> page, platform::View& pageView, const std::string& amount);

    double bottom() const { return titleView->frame().maxY(); }

private:
    std::shared_ptr<platform::View> titleView;
    std::shared_ptr<platform::Label> sumLable;
};
