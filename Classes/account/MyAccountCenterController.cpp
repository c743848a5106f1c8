#include "Classes/account/MyAccountCenterController.h"

void MyAccountCenterController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("账户中心");
}
