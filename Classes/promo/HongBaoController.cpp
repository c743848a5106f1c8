#include "Classes/promo/HongBaoController.h"

#include <memory>

#include "Classes/common/MainScreenRoutes.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationItem.h"

using namespace platform;

void HongBaoController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("现金红包");
    if (isFromResult) {
        navigationItem().setHidesBackButton(true);
        navigationItem().setLeftBarButtonItem(std::make_shared<BarButtonItem>(
            Image::named("backImage"), BarButtonItem::Style::Plain, [weak = weakSelf<HongBaoController>()] {
                if (const auto self = weak.lock()) self->doClickBackAction();
            }));
    }
}

void HongBaoController::doClickBackAction() {
    MainScreenArrival arrival;
    arrival.isPushThird = true;
    presentViewController(makeTabShell(arrival), false);
}
