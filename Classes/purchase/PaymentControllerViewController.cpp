#include "Classes/purchase/PaymentControllerViewController.h"

#include "Platform/Foundation/Decimal.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

void PaymentControllerViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("投资");
    const std::optional<Decimal> value = Decimal::parse(amount);
    amountLabel = std::make_shared<Label>(Rect{15, 80, Screen::main().bounds().width() - 30, 30});
    amountLabel->setText("投资金额：" + (value ? value->formatted(2) : amount));
    view()->addSubview(amountLabel);
}
