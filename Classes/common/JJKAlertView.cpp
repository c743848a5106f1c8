/*
 * A two-button alert card. The constructor builds the title, the detail text and the 取消 and 确定
 * buttons; alertView rounds the card and wires the taps; layoutSubviews places the parts; show and
 * dismiss hand the card to DialogAnimation. A tap on 确定 runs cancleClicked and a tap on 取消 runs
 * dismissBlock, and neither tap closes the card by itself.
 */
#include "Classes/common/JJKAlertView.h"

#include <algorithm>

#include "Classes/common/DialogAnimation.h"
#include "Classes/common/DialogStyle.h"

using namespace platform;

namespace {

constexpr double kButtonHeight = 36;
constexpr double kMargin = 15;

}  // namespace

JJKAlertView::JJKAlertView() : View(Rect{0, 0, 260, 180}) {
    setBackgroundColor(Color::white());
    auto title = DialogStyle::makeTitleLabel();
    auto detail = DialogStyle::makeDetailLabel();
    auto cancel = DialogStyle::makeButton("取消", false);
    auto sure = DialogStyle::makeButton("确定", true);
    addSubview(title);
    addSubview(detail);
    addSubview(cancel);
    addSubview(sure);
    titleLable_ = title;
    detailLable_ = detail;
    cancelBtn_ = cancel;
    sureBtn_ = sure;
}

std::shared_ptr<JJKAlertView> JJKAlertView::alertView() {
    auto dialog = std::make_shared<JJKAlertView>();
    // Each action holds the dialog weakly, so its own buttons never keep it alive, and a tap after
    // it has gone does nothing.
    dialog->connectActions();
    dialog->setCornerRadius(10);
    dialog->setClipsToBounds(true);
    for (const auto& button : {dialog->sureBtn(), dialog->cancelBtn()}) {
        button->setCornerRadius(5);
        button->setClipsToBounds(true);
    }
    return dialog;
}

void JJKAlertView::connectActions() {
    const std::weak_ptr<JJKAlertView> weak = sharedSelf<JJKAlertView>();
    sureBtn()->addAction(ControlEvent::TouchUpInside, [weak](Control&) {
        if (const auto self = weak.lock()) self->makeSure();
    });
    cancelBtn()->addAction(ControlEvent::TouchUpInside, [weak](Control&) {
        if (const auto self = weak.lock()) self->cancle();
    });
}

void JJKAlertView::setTitleText(const std::string& title, AttributedString& detail) {
    titleLable()->setText(title);
    TextAttributes spacing;
    spacing.lineSpacing = 5;
    detail.addAttributes(spacing);
    detailLable()->setAttributedText(detail);
    // Asks for layout so the detail label's height is fitted to the new text.
    setNeedsLayout();
}

void JJKAlertView::layoutSubviews() {
    // Skips layout while any of the four parts is missing.
    if (!titleLable() || !detailLable() || !cancelBtn() || !sureBtn()) return;
    const double w = bounds().width();
    const double h = bounds().height();
    titleLable()->setFrame({kMargin, kMargin, w - 2 * kMargin, 24});
    // At the default 260 by 180: the buttons are at y 129, the detail starts at 49 and gets at
    // most 70 points, each button is 107.5 wide, with 取消 at x 15 and 确定 at x 137.5.
    const double buttonsTop = h - kMargin - kButtonHeight;
    const double detailTop = kMargin + 24 + 10;
    const double detailWidth = w - 2 * kMargin;
    // Sized to fit its text, within the room above the buttons.
    const Size fitted = detailLable()->sizeThatFits({detailWidth, 0});
    detailLable()->setFrame({kMargin, detailTop, detailWidth,
                             std::clamp(fitted.height, 0.0, std::max(buttonsTop - 10 - detailTop, 0.0))});
    const double buttonWidth = (w - 3 * kMargin) / 2;
    cancelBtn()->setFrame({kMargin, buttonsTop, buttonWidth, kButtonHeight});
    sureBtn()->setFrame({2 * kMargin + buttonWidth, buttonsTop, buttonWidth, kButtonHeight});
}

void JJKAlertView::show() {
    DialogAnimation::show(*this);
}

void JJKAlertView::dismiss() {
    DialogAnimation::dismiss(*this);
}

void JJKAlertView::makeSure() {
    if (cancleClicked) {
        const auto action = cancleClicked;  // the action may replace itself
        action();
    }
}

// With no dismissBlock set, the tap does nothing.
void JJKAlertView::cancle() {
    if (dismissBlock) {
        const auto action = dismissBlock;
        action();
    }
}
