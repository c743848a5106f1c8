#include "Classes/purchase/PayWaitController.h"

#include "Platform/UIKit/Screen.h"

using namespace platform;

void PayWaitController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("投资");
    descLable = std::make_shared<Label>(Rect{15, 80, Screen::main().bounds().width() - 30, 60});
    descLable->setNumberOfLines(0);
    descLable->setText("订单号：" + orderId + "\n支付金额：" + moneyString + "元");
    view()->addSubview(descLable);
}
