#include "Classes/account/TradRecordController.h"

void TradRecordController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("交易记录");
}
