#include "Classes/promo/MyInviteTVC.h"

void MyInviteTVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("我的奖励");
}
