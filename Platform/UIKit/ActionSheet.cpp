/*
 * Lays out an action sheet as a stack at the bottom of its bounds: an optional grey title, the
 * non-cancel buttons in index order, then the cancel button after a gap. The box has a clear
 * background and does not clip, so only the title label and the buttons paint their light grey.
 * Button views are added to the box as the base class reports them through didAddButtonView, and
 * clicks and dismissals go to the delegate when delegate() gives one.
 */
#include "Platform/UIKit/ActionSheet.h"

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"

namespace platform {

namespace {

constexpr double kSheetMargin = 8;
constexpr double kSheetRowHeight = 50;
constexpr double kSheetButtonGap = 8;

}  // namespace

ActionSheet::ActionSheet(std::string title) : titleLabel_(std::make_shared<Label>()) {
    titleLabel_->setFont(Font::systemFont(13));
    titleLabel_->setTextColor(Color::gray());
    titleLabel_->setTextAlignment(TextAlignment::Center);
    titleLabel_->setNumberOfLines(0);
    box()->setBackgroundColor(Color::clear());
    box()->setClipsToBounds(false);
    box()->addSubview(titleLabel_);
    setTitle(std::move(title));
}

ActionSheet::ActionSheet(std::string title, std::weak_ptr<ActionSheetDelegate> delegate,
                         const std::string& cancelButtonTitle, const std::string& destructiveButtonTitle,
                         const std::vector<std::string>& otherButtonTitles)
    : ActionSheet(std::move(title)) {
    delegate_ = std::move(delegate);
    // Button indices follow this order: destructive first when given, then the others, cancel
    // last.
    if (!destructiveButtonTitle.empty()) addButton(destructiveButtonTitle, AlertActionStyle::Destructive);
    for (const auto& other : otherButtonTitles) addButton(other);
    if (!cancelButtonTitle.empty()) addButton(cancelButtonTitle, AlertActionStyle::Cancel);
}

void ActionSheet::setTitle(std::string title) {
    title_ = std::move(title);
    titleLabel_->setText(title_);
    setNeedsLayout();
}

void ActionSheet::didAddButtonView(const std::shared_ptr<Button>& button, const AlertButton&) {
    button->setBackgroundColor(Color::withWhite(0.97));
    box()->addSubview(button);
}

void ActionSheet::didClickButton(int index) {
    if (const auto d = delegate()) d->clickedButtonAtIndex(*this, index);
}

void ActionSheet::didDismiss(int index) {
    if (const auto d = delegate()) d->didDismissWithButtonIndex(*this, index);
}

void ActionSheet::layoutSubviews() {
    const Rect area = bounds();
    // The box is one margin in from each side and the title a further margin in: 375 wide bounds
    // give a 359 box and a 343 title.
    const double width = area.width() - 2 * kSheetMargin;
    double y = 0;
    if (!title_.empty()) {
        const Size size = titleLabel_->sizeThatFits({width - 2 * kSheetMargin, 10000});
        titleLabel_->setFrame({kSheetMargin, y, width - 2 * kSheetMargin, size.height + 2 * kSheetMargin});
        titleLabel_->setBackgroundColor(Color::withWhite(0.97));
        y += size.height + 2 * kSheetMargin;
    } else {
        // An empty title gets a zero-height frame so it takes no room.
        titleLabel_->setFrame({kSheetMargin, 0, width - 2 * kSheetMargin, 0});
    }
    const int cancel = cancelButtonIndex();
    for (int i = 0; i < numberOfButtons(); ++i) {
        // Cancel is left out here and placed last after the gap; a negative index means there is
        // none.
        if (i == cancel) continue;
        buttonView(i)->setFrame({0, y, width, kSheetRowHeight});
        y += kSheetRowHeight;
    }
    if (cancel >= 0) {
        y += kSheetButtonGap;
        buttonView(cancel)->setFrame({0, y, width, kSheetRowHeight});
        y += kSheetRowHeight;
    }
    // y is the total height, and the box's bottom sits one margin above the bounds' bottom: no
    // title and two buttons, one of them cancel, give 50 + 8 + 50 = 108, placed at 667 - 108 - 8 =
    // 551.
    box()->setFrame({area.x() + kSheetMargin, area.y() + area.height() - y - kSheetMargin, width, y});
}

}  // namespace platform
