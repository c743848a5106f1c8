#include "Classes/fund/BuySuccessController.h"

#include "Platform/UIKit/Screen.h"

using namespace platform;

void BuySuccessController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("结果详细");
    orderLabel = std::make_shared<Label>(Rect{15, 80, Screen::main().bounds().width() - 30, 30});
    orderLabel->setText("订单号：" + orderId);
    view()->addSubview(orderLabel);
}
