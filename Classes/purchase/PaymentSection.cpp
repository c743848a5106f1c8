/*
 * Builds the shared parts of a payment page's row: a white strip the row's full width, a title
 * placed right of the check box, a square check box whose image follows its selected state, and an
 * arrow held to the right edge. Each call returns a new view framed against kRowHeight, so parts
 * added to one row line up vertically.
 */
#include "Classes/purchase/PaymentSection.h"

#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/ImageView.h"

using namespace platform;

namespace {

constexpr double kBoxSide = 25;
constexpr double kBoxLeft = 20;
// Titles start 20 points past the check box's right edge: 20 + 25 + 20 = 65.
constexpr double kRowTitleLeft = kBoxLeft + kBoxSide + 20;
constexpr double kArrowHeight = 13;

}  // namespace

Color PaymentSection::orange() {
    return Palette::kPayOrange;
}

std::shared_ptr<View> PaymentSection::whiteRow(double top, double width) {
    auto row = std::make_shared<View>(Rect{0, top, width, kRowHeight});
    row->setBackgroundColor(Color::white());
    return row;
}

std::shared_ptr<Label> PaymentSection::rowTitle(const std::string& text) {
    auto label = std::make_shared<Label>(Rect{kRowTitleLeft, 0, 80, kRowHeight});
    label->setText(text);
    label->setFont(Font::systemFont(17));
    return label;
}

std::shared_ptr<Button> PaymentSection::checkBox(int64_t tag) {
    // The box is centred vertically: (60 - 25) / 2 = 17.5 points from the row's top.
    auto box = std::make_shared<Button>(Rect{kBoxLeft, (kRowHeight - kBoxSide) / 2, kBoxSide, kBoxSide});
    box->setTag(tag);
    box->setImage(Image::named("fukuangou"), ControlState::Normal);
    box->setImage(Image::named("fukuangou"), ControlState::Highlighted);
    box->setImage(Image::named("fukuangouh"), ControlState::Selected);
    // The combined state gets an image too, so a selected box keeps its selected image while it is
    // pressed.
    box->setImage(Image::named("fukuangouh"), ControlState::Selected | ControlState::Highlighted);
    return box;
}

std::shared_ptr<View> PaymentSection::arrow(double rowWidth) {
    // The right edge sits kArrowRight in from the row's width: on a 375-point row the arrow spans
    // 347 to 355, and (60 - 13) / 2 = 23.5 from the top.
    auto view = std::make_shared<ImageView>(Rect{rowWidth - kArrowRight - kArrowWidth,
                                                 (kRowHeight - kArrowHeight) / 2, kArrowWidth, kArrowHeight});
    view->setImage(Image::named("jiantou.png"));
    return view;
}
