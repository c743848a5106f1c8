#include "Classes/promo/DiscoverTableViewController.h"

void DiscoverTableViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("发现");
}
