#include "Classes/promo/RuleWebViewController.h"

void RuleWebViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("新手攻略");
}
