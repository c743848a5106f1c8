#include "Classes/fund/FoundationViewController.h"

void FoundationViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("公募基金");
}
