#include "Classes/ui/TitledDialogView.h"

#include <algorithm>

#include "Classes/ui/DialogAnimation.h"
#include "Classes/ui/DialogStyle.h"

using namespace platform;

namespace {

constexpr double kTitleHeight = 24;
constexpr double kGap = 10;

}  // namespace

TitledDialogView::TitledDialogView() : View(Rect{0, 0, 260, 180}) {
    setBackgroundColor(Color::white());
    auto title = DialogStyle::makeTitleLabel();
    auto detail = DialogStyle::makeDetailLabel();
    addSubview(title);
    addSubview(detail);
    titleLable_ = title;
    detailLable_ = detail;
}

void TitledDialogView::roundCorners() {
    setCornerRadius(10);
    setClipsToBounds(true);
}

void TitledDialogView::setTitleAndDetail(const std::string& title, AttributedString& detail,
                                         double lineSpacing) {
    titleLable()->setText(title);
    TextAttributes spacing;
    spacing.lineSpacing = lineSpacing;
    detail.addAttributes(spacing);
    detailLable()->setAttributedText(detail);
    setNeedsLayout();
}

void TitledDialogView::placeTitle(double inset) {
    titleLable()->setFrame(
        {kMargin + inset, kMargin, bounds().width() - 2 * (kMargin + inset), kTitleHeight});
}

double TitledDialogView::placeDetailAboveButtons() {
    const double buttonsTop = bounds().height() - kMargin - kButtonHeight;
    const double detailTop = kMargin + kTitleHeight + kGap;
    const double detailWidth = bounds().width() - 2 * kMargin;
    const Size fitted = detailLable()->sizeThatFits({detailWidth, 0});
    detailLable()->setFrame({kMargin, detailTop, detailWidth,
                             std::clamp(fitted.height, 0.0, std::max(buttonsTop - kGap - detailTop, 0.0))});
    return buttonsTop;
}

void TitledDialogView::show() {
    DialogAnimation::show(*this);
}

void TitledDialogView::dismiss() {
    DialogAnimation::dismiss(*this);
}

void TitledDialogView::run(const std::function<void()>& action) {
    if (action) {
        const auto copy = action;
        copy();
    }
}
