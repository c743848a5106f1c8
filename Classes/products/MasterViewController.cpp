/*
 * On load, a pending isPushTwo selects the second page and segment once, then clears itself.
 */
#include "Classes/products/MasterViewController.h"

void MasterViewController::viewDidLoad() {
    TabPagesController::viewDidLoad();
    if (isPushTwo_) {
        setSelectedViewControllerIndex(1);
        segmentedControl()->setSelectedSegmentIndex(1);
        isPushTwo_ = false;
    }
}

void MasterViewController::viewWillAppear(bool animated) {
    (void)animated;
}
