/*
 * The confirm dialog. The constructor adds two styled buttons and keeps weak references to them.
 * alertView then wires their actions and rounds the corners. layoutSubviews places the title, the
 * detail and the two buttons side by side below them. Each button only runs its callback through
 * run.
 */
#include "Classes/ui/JJKAlertView.h"

#include "Classes/ui/DialogStyle.h"
#include "Classes/ui/Metrics.h"

using namespace platform;

JJKAlertView::JJKAlertView() {
    auto cancel = DialogStyle::makeButton("取消", false);
    auto sure = DialogStyle::makeButton("确定", true);
    addSubview(cancel);
    addSubview(sure);
    // Weak references; the buttons are held as subviews.
    cancelBtn_ = cancel;
    sureBtn_ = sure;
}

std::shared_ptr<JJKAlertView> JJKAlertView::alertView() {
    auto dialog = std::make_shared<JJKAlertView>();
    // connectActions takes sharedSelf, so it runs here, once the dialog is held by a shared
    // pointer, and not in the constructor.
    dialog->connectActions();
    dialog->roundCorners();
    for (const auto& button : {dialog->sureBtn(), dialog->cancelBtn()}) {
        button->setCornerRadius(Metrics::kCornerRadius);
        button->setClipsToBounds(true);
    }
    return dialog;
}

void JJKAlertView::connectActions() {
    // Captured weakly, so the buttons' actions do not keep the dialog alive.
    const std::weak_ptr<JJKAlertView> weak = sharedSelf<JJKAlertView>();
    sureBtn()->addAction(ControlEvent::TouchUpInside, [weak](Control&) {
        if (const auto self = weak.lock()) self->makeSure();
    });
    cancelBtn()->addAction(ControlEvent::TouchUpInside, [weak](Control&) {
        if (const auto self = weak.lock()) self->cancle();
    });
}

void JJKAlertView::setTitleText(const std::string& title, AttributedString& detail) {
    setTitleAndDetail(title, detail, 5);
}

void JJKAlertView::layoutSubviews() {
    // Layout waits until all four parts exist.
    if (!titleLable() || !detailLable() || !cancelBtn() || !sureBtn()) return;
    placeTitle(0);
    const double buttonsTop = placeDetailAboveButtons();
    // Three margins (left, between, right) are taken from the width and the rest is split evenly
    // between the two buttons.
    const double buttonWidth = (bounds().width() - 3 * kMargin) / 2;
    cancelBtn()->setFrame({kMargin, buttonsTop, buttonWidth, kButtonHeight});
    sureBtn()->setFrame({2 * kMargin + buttonWidth, buttonsTop, buttonWidth, kButtonHeight});
}

void JJKAlertView::makeSure() {
    run(cancleClicked);
}

void JJKAlertView::cancle() {
    run(dismissBlock);
}
