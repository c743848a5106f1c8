#include "Classes/purchase/BuyReturnController.h"

#include "Classes/purchase/PurchaseOrigin.h"
#include "Platform/UIKit/NavigationController.h"

using namespace platform;

void BuyReturnController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("投资结果");
    navigationItem().setHidesBackButton(true);
    navigationItem().setLeftBarButtonItem(std::make_shared<BarButtonItem>(
        "返回", BarButtonItem::Style::Plain, [weak = weakSelf<BuyReturnController>()] {
            if (const auto self = weak.lock()) self->backAction();
        }));
}

void BuyReturnController::backAction() {
    const auto navigation = navigationController();
    if (!navigation) return;
    for (const auto& screen : navigation->viewControllers()) {
        if (std::dynamic_pointer_cast<PurchaseOrigin>(screen)) {
            navigation->popToViewController(*screen, true);
            return;
        }
    }
    navigation->popViewController(true);
}
