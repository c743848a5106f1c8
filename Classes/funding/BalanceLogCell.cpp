#include "Classes/funding/BalanceLogCell.h"

#include <string>

#include "Platform/UIKit/Label.h"

using namespace platform;

namespace BalanceLogCell {

namespace {

constexpr double kSmallFont = 14;
// From the left edge, or back from the screen's right edge.
constexpr Rect kTitle{15, 15, 200, 20};
constexpr double kAmountFromRight = 110;
constexpr Size kAmount{95, 20};
constexpr Rect kTime{15, 45, 150, 20};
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

}  // namespace

std::shared_ptr<TableViewCell> make(const BalanceLogRowTexts& texts, double screenWidth) {
    auto cell = std::make_shared<TableViewCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    View& content = *cell->contentView();
    content.addSubview(label(kTitle, texts.title));
    auto amount = label({screenWidth - kAmountFromRight, 15, kAmount.width, kAmount.height}, texts.amount);
    amount->setTextColor(Color::orange());
    amount->setTextAlignment(TextAlignment::Right);
    content.addSubview(amount);
    content.addSubview(smallGrey(kTime, texts.time));
    auto balance =
        smallGrey({screenWidth - kBalanceFromRight, 45, kBalance.width, kBalance.height}, texts.balance);
    balance->setTextAlignment(TextAlignment::Right);
    content.addSubview(balance);
    return cell;
}

}  // namespace BalanceLogCell
