#include "Classes/account/MyP2pAmountController.h"

void MyP2pAmountController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("债权资产");
}
