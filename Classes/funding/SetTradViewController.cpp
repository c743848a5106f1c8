#include "Classes/funding/SetTradViewController.h"

void SetTradViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("设置交易密码");
}
