// What follows a created order on the order-confirm page, and its way back.
//
// Today a created order ends the page's work: its id is in `orderId` and in the shared payment
// state (with its type), and popPayView() is where paying it starts. The pay sheet shows the
// card the page loaded (showBankOnPaySheet, showLimitOnPaySheet).
#include "Classes/common/JJKTipView.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

constexpr double kDialogWidth = 260, kDialogHeight = 180, kDialogTop = 150;

}  // namespace

void PaymentControllerViewController::addPopViews() {
    const Rect screen = Screen::main().bounds();
    const double W = screen.width(), H = screen.height();

    tipView = JJKTipView::tipView();
    tipView->setFrame({(W - kDialogWidth) / 2, kDialogTop, kDialogWidth, kDialogHeight});
    tipView->dismissBlock = [weak = weakSelf<PaymentControllerViewController>()] {
        const auto self = weak.lock();
        if (!self) return;
        self->tipView->dismiss();
        self->grayBCView->removeFromSuperview();
    };

    // Behind the dialogs; added while one shows.
    grayBCView = std::make_shared<View>(Rect{0, 0, W, H});
    grayBCView->setBackgroundColor(Color::rgb255(45, 45, 45, 0.7));
}

void PaymentControllerViewController::popPayView() {
    // The order is created and stored; paying it comes here.
}

void PaymentControllerViewController::showBankOnPaySheet() {}

void PaymentControllerViewController::showLimitOnPaySheet() {}

void PaymentControllerViewController::popTo() {
    if (const auto navigation = navigationController()) navigation->popToRootViewController(true);
}
