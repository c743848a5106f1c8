#include "Classes/promo/ActiveController.h"

void ActiveController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("活动中心");
}
