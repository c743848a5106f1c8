#include "Classes/wealth/JJBDetailViewController.h"

void JJBDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("鲸鲸宝");
}
