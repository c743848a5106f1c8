/*
 * Builds balance-log rows: make lays four labels into a fresh cell, and rowHeight measures the
 * same wrapped title, so the height the table is given matches what make draws. The title is the
 * only label that can grow. Its extra height, `below`, pushes the time and balance labels down by
 * the same amount.
 */
#include "Classes/funding/BalanceLogCell.h"

#include <cmath>
#include <string>

#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextMeasurer.h"

using namespace platform;

namespace BalanceLogCell {

namespace {

constexpr double kSmallFont = 14;
// From the left edge, or back from the screen's right edge.
constexpr Rect kTitle{15, 15, 200, 20};
// The amount's x is the screen width less 110 and it is 95 wide, so it ends 15 from the right
// edge; on a 375-point screen it spans 265 to 360.
constexpr double kAmountFromRight = 110;
constexpr Size kAmount{95, 20};
constexpr Rect kTime{15, 45, 150, 20};
// The balance starts 160 back and is 145 wide, so it also ends 15 from the right edge.
constexpr double kBalanceFromRight = 160;
constexpr Size kBalance{145, 20};

std::shared_ptr<Label> label(const Rect& frame, const std::string& text) {
    auto view = std::make_shared<Label>(frame);
    view->setText(text);
    return view;
}

std::shared_ptr<Label> smallGrey(const Rect& frame, const std::string& text) {
    auto view = label(frame, text);
    view->setFont(Font::systemFont(kSmallFont));
    view->setTextColor(Color::gray());
    return view;
}

// The kind and description at the row's top left: a text wider than the label wraps, and the
// label grows by the lines below its first (one line stays in the row's 20 points).
std::shared_ptr<Label> titleLabel(const std::string& text) {
    auto title = label(kTitle, text);
    title->setNumberOfLines(0);
    title->setLineBreakMode(LineBreakMode::WordWrapping);
    const TextMeasurer& measurer = TextMeasurer::current();
    // The height with unlimited lines less the height of one line gives the extra lines: one line
    // at 17 and two at 34 give 17, so the label becomes 20 + 17 = 37 high.
    const double below = measurer.measure(text, title->font(), kTitle.width(), 0).height -
                         measurer.measure(text, title->font(), kTitle.width(), 1).height;
    if (below > 0) title->setFrame({kTitle.origin, Size{kTitle.width(), kTitle.height() + std::ceil(below)}});
    return title;
}

}  // namespace

double rowHeight(const BalanceLogRowTexts& texts) {
    // Using that example, 80 + 37 - 20 makes a 97-point row.
    return kRowHeight + titleLabel(texts.title)->frame().height() - kTitle.height();
}

std::shared_ptr<TableViewCell> make(const BalanceLogRowTexts& texts, double screenWidth) {
    auto cell = std::make_shared<TableViewCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    View& content = *cell->contentView();
    auto title = titleLabel(texts.title);
    const double below = title->frame().height() - kTitle.height();
    content.addSubview(title);
    auto amount = label({screenWidth - kAmountFromRight, 15, kAmount.width, kAmount.height}, texts.amount);
    amount->setTextColor(Color::orange());
    amount->setTextAlignment(TextAlignment::Right);
    content.addSubview(amount);
    // The time label moves down by the title's extra height, and the balance label below does the
    // same.
    content.addSubview(smallGrey(kTime.offsetBy(0, below), texts.time));
    auto balance = smallGrey({screenWidth - kBalanceFromRight, 45 + below, kBalance.width, kBalance.height},
                             texts.balance);
    balance->setTextAlignment(TextAlignment::Right);
    content.addSubview(balance);
    return cell;
}

}  // namespace BalanceLogCell
