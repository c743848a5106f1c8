#include "Classes/promo/HongBaoActivityViewController.h"

void HongBaoActivityViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("发红包");
}
