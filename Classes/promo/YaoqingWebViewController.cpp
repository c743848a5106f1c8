#include "Classes/promo/YaoqingWebViewController.h"

void YaoqingWebViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("邀请有奖");
}
