#include "Classes/promo/EleTicketViewController.h"

void EleTicketViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("电子券");
}
