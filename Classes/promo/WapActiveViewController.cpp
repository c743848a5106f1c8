#include "Classes/promo/WapActiveViewController.h"

#include "Platform/UIKit/Screen.h"

using namespace platform;

void WapActiveViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    addressLabel = std::make_shared<Label>(Rect{15, 80, Screen::main().bounds().width() - 30, 60});
    addressLabel->setNumberOfLines(0);
    addressLabel->setFont(Font::systemFont(13));
    view()->addSubview(addressLabel);
}

void WapActiveViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    setTitleForNavigation(titles);
    addressLabel->setText(urlStr);
}
