#pragma once

#include <memory>
#include <string>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

// One quarter of the two-by-two grids of the 我的 tab's assets and coupons cells: an icon, a
// caption beside it, the value under the caption, and a clear button over the whole quarter
// that takes every tap on it (the icon and the labels take none).
struct MyTableGridQuarter {
    std::shared_ptr<platform::ImageView> image;
    std::shared_ptr<platform::Label> title;
    std::shared_ptr<platform::Label> num;
    std::shared_ptr<platform::Button> button;

    // Makes the icon, caption and value (light gray, system font 14) and adds them to
    // `content`; the button is made here and added later by `addButton`, above everything.
    static MyTableGridQuarter make(platform::View& content, const std::string& icon,
                                   const std::string& caption);
    void addButton(platform::View& content) const;

    // Places the quarter whose column starts at `columnLeft` (0, or the right edge of the middle
    // line) and whose row starts at `rowTop` (the bottom of the separator above it, or 0): the
    // icon 10 below the row's top and 15·s into the column, the caption 10·s right of it, the
    // value 7 below the caption, the button over `buttonRect`.
    void place(double columnLeft, double rowTop, double s, const platform::Rect& buttonRect) const;
};

// A separator in the grouped-table background colour.
std::shared_ptr<platform::View> makeMyTableSeparator(platform::View& content);
