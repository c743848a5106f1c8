/*
 * Shows the claim id in one full-width label: `Fid` when set, else the handed-over claim's `cId`,
 * else nothing.
 */
#include "Classes/home/ProductDetailController.h"

#include "Platform/UIKit/Screen.h"

using namespace platform;

void ProductDetailController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    const std::string id = !Fid.empty() ? Fid : claim ? claim->cId : "";
    claimLabel = std::make_shared<Label>(Rect{15, 80, Screen::main().bounds().width() - 30, 30});
    claimLabel->setText(id);
    view()->addSubview(claimLabel);
}
