#include "Classes/promo/AwardViewController.h"

void AwardViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("鲸鲸券");
}
