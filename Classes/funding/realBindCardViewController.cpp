#include "Classes/funding/realBindCardViewController.h"

#include "Platform/UIKit/Screen.h"

using namespace platform;

void realBindCardViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("绑定银行卡");
    const double width = Screen::main().bounds().width();
    nameLabel = std::make_shared<Label>(Rect{15, 80, width - 30, 30});
    nameLabel->setText(name);
    view()->addSubview(nameLabel);
    idNumLabel = std::make_shared<Label>(Rect{15, 115, width - 30, 30});
    idNumLabel->setText(idNum);
    view()->addSubview(idNumLabel);
}
