/*
 * Gives the dialogs a card with a title label and a detail label inside a scroll view, and sizes
 * the card to its detail. setTitleAndDetail sets the text, then fitHeightToDetail computes the
 * height and lays out at once. The dialog's own layout calls placeTitle and
 * placeDetailAboveButtons, which put the detail in the room left above the buttons. show resizes
 * again where the card now stands, then pops it in.
 */
#include "Classes/ui/TitledDialogView.h"

#include <algorithm>

#include "Classes/ui/DialogAnimation.h"
#include "Classes/ui/DialogStyle.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

constexpr double kTitleHeight = 24;
constexpr double kGap = 10;
// The detail starts 49 below the card's top: margin 15, title 24, gap 10.
constexpr double kDetailTop = TitledDialogView::kMargin + kTitleHeight + kGap;
// Below the detail: the gap, the buttons and the margin under them.
constexpr double kBelowDetail = kGap + TitledDialogView::kButtonHeight + TitledDialogView::kMargin;

}  // namespace

TitledDialogView::TitledDialogView() : View(Rect{0, 0, 260, kHeight}) {
    setBackgroundColor(Color::white());
    auto title = DialogStyle::makeTitleLabel();
    auto scroll = std::make_shared<ScrollView>();
    scroll->setShowsHorizontalScrollIndicator(false);
    auto detail = DialogStyle::makeDetailLabel();
    scroll->addSubview(detail);
    addSubview(title);
    addSubview(scroll);
    titleLable_ = title;
    detailScroll_ = scroll;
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
    // Back to the top so a new detail shows from its first line.
    detailScroll_.lock()->setContentOffset({0, 0});
    setNeedsLayout();
    fitHeightToDetail();
}

void TitledDialogView::placeTitle(double inset) {
    titleLable()->setFrame(
        {kMargin + inset, kMargin, bounds().width() - 2 * (kMargin + inset), kTitleHeight});
}

double TitledDialogView::detailTextHeight() const {
    return detailLable()->sizeThatFits({bounds().width() - 2 * kMargin, 0}).height;
}

double TitledDialogView::placeDetailAboveButtons() {
    const double buttonsTop = bounds().height() - kMargin - kButtonHeight;
    const double detailWidth = bounds().width() - 2 * kMargin;
    const double textHeight = detailTextHeight();
    // On the 180-high card the buttons' top is 129 and the room is 129 - 10 - 49 = 70; a taller
    // text keeps a 70-high frame and scrolls its full height.
    const double room = std::max(buttonsTop - kGap - kDetailTop, 0.0);
    const auto scroll = detailScroll_.lock();
    scroll->setFrame({kMargin, kDetailTop, detailWidth, std::min(textHeight, room)});
    scroll->setContentSize({detailWidth, textHeight});
    detailLable()->setFrame({0, 0, detailWidth, textHeight});
    return buttonsTop;
}

double TitledDialogView::lowestBottom() const {
    const double screenBottom = Screen::main().bounds().maxY() - kScreenMargin;
    const auto parent = superview();
    // Without a superview or window there is nothing to convert into, so the screen value is
    // returned unchanged.
    if (!parent || !window()) return screenBottom;
    return parent->convertPointFromView({0, screenBottom}, nullptr).y;
}

void TitledDialogView::fitHeightToDetail() {
    // From the centre and the bounds, which a pop's scale leaves as they are.
    const double top = center().y - bounds().height() / 2;
    const double wanted = kDetailTop + detailTextHeight() + kBelowDetail;
    // Never below 180 nor past lowestBottom: a 70-high detail wants 49 + 70 + 61 = 180; one of 200
    // wants 310, cut to what lies between the top and the lowest bottom.
    const double height = std::max(kHeight, std::min(wanted, lowestBottom() - top));
    setBounds({bounds().origin, {bounds().width(), height}});
    // Moving the centre by half the new height keeps the top edge where it was.
    setCenter({center().x, top + height / 2});
    layoutIfNeeded();
}

void TitledDialogView::show() {
    fitHeightToDetail();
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
