/*
 * Builds and lays out one quarter of the account page's two-by-two grids, plus the grey separators
 * between them. `make` adds the icon, caption and value to the cell's content view at once, but
 * only creates the clear button. The caller must run `addButton` after adding all of its other
 * subviews so the button sits above them. The caller then runs `place` with the screen scale.
 */
#include "Classes/account/MyTableGrid.h"

#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"

using namespace platform;

MyTableGridQuarter MyTableGridQuarter::make(View& content, const std::string& icon,
                                            const std::string& caption) {
    MyTableGridQuarter quarter;
    quarter.image = std::make_shared<ImageView>();
    quarter.image->setImage(Image::named(icon));
    content.addSubview(quarter.image);
    quarter.title = std::make_shared<Label>();
    quarter.title->setText(caption);
    content.addSubview(quarter.title);
    quarter.num = std::make_shared<Label>();
    quarter.num->setTextColor(Color::lightGray());
    quarter.num->setFont(Font::systemFont(14));
    content.addSubview(quarter.num);
    quarter.button = std::make_shared<Button>();
    quarter.button->setBackgroundColor(Color::clear());
    return quarter;
}

void MyTableGridQuarter::addButton(View& content) const {
    content.addSubview(button);
}

// With s = 1, columnLeft 0 and rowTop 0, the icon lands at (15, 10, 20, 20), the caption at (45,
// 10, 100, 20) and the value at (45, 37, 120, 15). The value therefore ends 52 below the row's
// top, which the cells use to place their middle separators. The button's rectangle comes from the
// caller and is not derived from these frames.
void MyTableGridQuarter::place(double columnLeft, double rowTop, double s, const Rect& buttonRect) const {
    const double iconLeft = columnLeft + 15 * s, iconTop = rowTop + 10;
    image->setFrame({iconLeft, iconTop, 20, 20});
    const double captionLeft = iconLeft + 20 + 10 * s;
    title->setFrame({captionLeft, iconTop, 100, 20});
    num->setFrame({captionLeft, iconTop + 20 + 7, 120 * s, 15});
    button->setFrame(buttonRect);
}

std::shared_ptr<View> makeMyTableSeparator(View& content) {
    auto line = std::make_shared<View>();
    line->setBackgroundColor(Color::groupTableViewBackground());
    content.addSubview(line);
    return line;
}
