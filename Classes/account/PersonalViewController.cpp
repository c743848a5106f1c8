#include "Classes/account/PersonalViewController.h"

#include "Classes/common/DarkNavigationBar.h"

void PersonalViewController::viewDidLoad() {
    MyTableController::viewDidLoad();
    useDarkNavigationBar(*this);
}
