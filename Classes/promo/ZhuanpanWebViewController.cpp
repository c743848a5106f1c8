#include "Classes/promo/ZhuanpanWebViewController.h"

void ZhuanpanWebViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("幸运大转盘");
}
