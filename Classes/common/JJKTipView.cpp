/*
 * A one-button tip card with a × close button in its top-right corner. tipView builds and wires
 * it, layoutSubviews places the parts, and show and dismiss go through DialogAnimation. The 我知道了
 * button and the × both run the same dismissBlock, so the two taps cannot be told apart.
 */
#include "Classes/common/JJKTipView.h"

#include <algorithm>

#include "Classes/common/DialogAnimation.h"
#include "Classes/common/DialogStyle.h"
#include "Platform/UIKit/AttributedString.h"

using namespace platform;

namespace {

constexpr double kMargin = 15;
constexpr double kButtonHeight = 36;
constexpr double kCloseSide = 30;

}  // namespace

JJKTipView::JJKTipView() : View(Rect{0, 0, 260, 180}) {
    setBackgroundColor(Color::white());
    auto title = DialogStyle::makeTitleLabel();
    auto detail = DialogStyle::makeDetailLabel();
    auto done = DialogStyle::makeButton("我知道了", true);
    auto close = std::make_shared<Button>();
    close->setTitle("×");
    close->setTitleColor(Color::lightGray());
    close->titleLabel()->setFont(Font::systemFont(24));
    addSubview(title);
    addSubview(detail);
    addSubview(done);
    addSubview(close);
    titleLable_ = title;
    detailLable_ = detail;
    doneBtn_ = done;
    cancleBtn_ = close;
}

std::shared_ptr<JJKTipView> JJKTipView::tipView() {
    auto dialog = std::make_shared<JJKTipView>();
    dialog->connectActions();
    dialog->setCornerRadius(10);
    dialog->setClipsToBounds(true);
    dialog->cancleBtn()->setTitleEdgeInsets({0, 0, 0, -12});
    return dialog;
}

void JJKTipView::connectActions() {
    // The actions hold the card weakly: its own buttons never keep it alive, and a tap after it
    // has gone does nothing.
    const std::weak_ptr<JJKTipView> weak = sharedSelf<JJKTipView>();
    doneBtn()->addAction(ControlEvent::TouchUpInside, [weak](Control&) {
        if (const auto self = weak.lock()) self->clickDone();
    });
    cancleBtn()->addAction(ControlEvent::TouchUpInside, [weak](Control&) {
        if (const auto self = weak.lock()) self->clickCancle();
    });
}

void JJKTipView::setTitleText(const std::string& title, const std::string& detail) {
    titleLable()->setText(title);
    TextAttributes spacing;
    spacing.lineSpacing = 7;
    // The detail text gets 7 points of line spacing, and layout is requested so its label is
    // fitted again.
    AttributedString text(detail);
    text.addAttributes(spacing);
    detailLable()->setAttributedText(std::move(text));
    setNeedsLayout();
}

void JJKTipView::layoutSubviews() {
    if (!titleLable() || !detailLable() || !doneBtn() || !cancleBtn()) return;
    const double w = bounds().width();
    const double h = bounds().height();
    // The title is inset on both sides by the close button's 30 points plus the margin, keeping it
    // clear of the ×: it is 170 points wide on the default 260.
    titleLable()->setFrame({kMargin + kCloseSide, kMargin, w - 2 * (kMargin + kCloseSide), 24});
    // The × sits 5 points from the top and right edges, at x 225 on a 260-wide card.
    cancleBtn()->setFrame({w - kCloseSide - 5, 5, kCloseSide, kCloseSide});
    const double buttonsTop = h - kMargin - kButtonHeight;
    const double detailTop = kMargin + 24 + 10;
    const double detailWidth = w - 2 * kMargin;
    const Size fitted = detailLable()->sizeThatFits({detailWidth, 0});
    // On a card 180 high, the detail starts at 49 and gets at most 70 points above the button at y
    // 129.
    detailLable()->setFrame({kMargin, detailTop, detailWidth,
                             std::clamp(fitted.height, 0.0, std::max(buttonsTop - 10 - detailTop, 0.0))});
    doneBtn()->setFrame({kMargin, buttonsTop, w - 2 * kMargin, kButtonHeight});
}

void JJKTipView::show() {
    DialogAnimation::show(*this);
}

void JJKTipView::dismiss() {
    DialogAnimation::dismiss(*this);
}

void JJKTipView::clickDone() {
    runDismissBlock();
}

void JJKTipView::clickCancle() {
    runDismissBlock();
}

void JJKTipView::runDismissBlock() {
    if (dismissBlock) {
        // Copied before the call so the action may replace dismissBlock while it runs.
        const auto action = dismissBlock;
        action();
    }
}
