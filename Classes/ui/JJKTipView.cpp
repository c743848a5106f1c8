/*
 * The tip dialog. The constructor adds a filled done button and a light-gray "×" close button and
 * keeps weak references to them. tipView wires both to the dismiss callback and rounds the
 * corners. layoutSubviews puts the close button in the top-right corner and a full-width done
 * button below the detail.
 */
#include "Classes/ui/JJKTipView.h"

#include "Classes/ui/DialogStyle.h"
#include "Platform/UIKit/AttributedString.h"

using namespace platform;

namespace {

// Side of the square close button, also the space the title keeps clear on each side.
constexpr double kCloseSide = 30;

}  // namespace

JJKTipView::JJKTipView() {
    auto done = DialogStyle::makeButton("我知道了", true);
    auto close = std::make_shared<Button>();
    close->setTitle("×");
    close->setTitleColor(Color::lightGray());
    close->titleLabel()->setFont(Font::systemFont(24));
    addSubview(done);
    addSubview(close);
    doneBtn_ = done;
    cancleBtn_ = close;
}

std::shared_ptr<JJKTipView> JJKTipView::tipView() {
    auto dialog = std::make_shared<JJKTipView>();
    dialog->connectActions();
    dialog->roundCorners();
    // A negative right inset of 12 lets the title area of the close button reach 12 points past
    // its right edge.
    dialog->cancleBtn()->setTitleEdgeInsets({0, 0, 0, -12});
    return dialog;
}

void JJKTipView::connectActions() {
    const std::weak_ptr<JJKTipView> weak = sharedSelf<JJKTipView>();
    doneBtn()->addAction(ControlEvent::TouchUpInside, [weak](Control&) {
        if (const auto self = weak.lock()) self->clickDone();
    });
    cancleBtn()->addAction(ControlEvent::TouchUpInside, [weak](Control&) {
        if (const auto self = weak.lock()) self->clickCancle();
    });
}

void JJKTipView::setTitleText(const std::string& title, const std::string& detail) {
    AttributedString text(detail);
    // The attributed detail is a local copy, so the caller's string is left as it is.
    setTitleAndDetail(title, text, 7);
}

void JJKTipView::layoutSubviews() {
    if (!titleLable() || !detailLable() || !doneBtn() || !cancleBtn()) return;
    const double w = bounds().width();
    // The title keeps clear of the close button's corner on both sides.
    placeTitle(kCloseSide);
    // The close button sits 5 points from the top and the right edge.
    cancleBtn()->setFrame({w - kCloseSide - 5, 5, kCloseSide, kCloseSide});
    const double buttonsTop = placeDetailAboveButtons();
    // One button across the width between the two side margins.
    doneBtn()->setFrame({kMargin, buttonsTop, w - 2 * kMargin, kButtonHeight});
}

void JJKTipView::clickDone() {
    run(dismissBlock);
}

void JJKTipView::clickCancle() {
    // Closing runs the same dismissBlock as done.
    run(dismissBlock);
}
