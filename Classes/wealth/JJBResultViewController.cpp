#include "Classes/wealth/JJBResultViewController.h"

#include "Platform/UIKit/Screen.h"

using namespace platform;

void JJBResultViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("结果详情");
    orderLabel = std::make_shared<Label>(Rect{15, 80, Screen::main().bounds().width() - 30, 30});
    orderLabel->setText((iszhuanru ? "转入订单：" : "转出订单：") + orderId);
    view()->addSubview(orderLabel);
}
