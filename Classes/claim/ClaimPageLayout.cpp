/*
 * Provides the shared builders and size rules for the claim pages: white untitled-row cells,
 * labels, read-only text views, and the text and attachment-picture heights. The constants below
 * set where pictures go, which is how attachmentFrame and attachmentRowHeight stay in step with
 * each other.
 */
#include "Classes/claim/ClaimPageLayout.h"

#include <algorithm>

#include "Platform/UIKit/TextMeasurer.h"

using namespace platform;

namespace claimpage {

namespace {

constexpr double kMaxTextHeight = 1000;
constexpr double kPictureTop = 45;
constexpr double kPictureStep = 205;
constexpr double kPictureHeight = 200;

}  // namespace

std::shared_ptr<TableViewCell> makeSectionCell(const std::string& title) {
    auto cell = std::make_shared<TableViewCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    cell->setBackgroundColor(Color::white());
    // Content laid deeper than the row's height is cut off at the cell's edge.
    cell->setClipsToBounds(true);
    cell->contentView()->addSubview(
        makeLabel({15, 8, 200, 20}, 15, Color::black(), TextAlignment::Left, title));
    return cell;
}

std::shared_ptr<Label> makeLabel(const Rect& frame, double fontSize, const Color& color,
                                 TextAlignment alignment, const std::string& text) {
    auto label = std::make_shared<Label>(frame);
    label->setFont(Font::systemFont(fontSize));
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    label->setText(text);
    return label;
}

std::shared_ptr<TextView> makeTextView(const Rect& frame) {
    auto view = std::make_shared<TextView>(frame);
    view->setEditable(false);
    view->setScrollEnabled(false);
    view->setFont(Font::systemFont(14));
    view->setTextColor(Color::darkGray());
    return view;
}

double textHeight(const TextView& view) {
    const Size size = TextMeasurer::current().measure(view.text(), view.font(), view.bounds().width());
    // Text that would measure taller than 1000 points is held at 1000.
    return std::min(size.height, kMaxTextHeight);
}

void fitTextView(TextView& view, double height) {
    Rect frame = view.frame();
    // The view is made 40 points taller than its text.
    frame.size.height = height + 40;
    view.setFrame(frame);
}

Rect attachmentFrame(const View& holder, size_t index) {
    // The picture is inset 40 points on each side. Picture 2 starts at 45 + 2 × 205 = 455.
    return {40, kPictureTop + kPictureStep * double(index), holder.bounds().width() - 80, kPictureHeight};
}

double attachmentRowHeight(double base, size_t count) {
    const double n = double(count);
    // The larger of the two wins. With a base of 100 and 2 pictures, 500 beats 455. With a base of
    // 60 and 10 pictures, 2095 beats 2060, so the row still reaches the last picture.
    return std::max(base + kPictureHeight * n, kPictureTop + kPictureStep * n);
}

}  // namespace claimpage
