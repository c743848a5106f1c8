#include "Classes/account/MyAccountController.h"

void MyAccountController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("账户资产");
}
