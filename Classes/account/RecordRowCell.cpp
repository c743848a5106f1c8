/*
 * Builds a fixed-height record row whose three labels are framed once from the width given at
 * construction. `setTexts` then only replaces their text.
 */
#include "Classes/account/RecordRowCell.h"

#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/Palette.h"

using namespace platform;

RecordRowCell::RecordRowCell(const std::string& reuseIdentifier, double width)
    : TableViewCell(TableViewCellStyle::Default, reuseIdentifier) {
    setFrame({0, 0, width, kRowHeight});
    // On a 375-point width, the title and date are 225 wide, and the amount takes 225 to 360,
    // right-aligned. That leaves the same 15-point margin on both sides.
    titleLB = std::make_shared<Label>(Rect{15, 12, width * 0.6, 22});
    titleLB->setFont(Font::systemFont(16));
    dateLB = std::make_shared<Label>(Rect{15, 40, width * 0.6, 18});
    dateLB->setFont(Font::systemFont(13));
    dateLB->setTextColor(Color::gray());
    amountLB = std::make_shared<Label>(Rect{width * 0.6, 24, width * 0.4 - 15, 22});
    amountLB->setFont(Font::systemFont(17));
    amountLB->setTextColor(Palette::kBrandOrange);
    amountLB->setTextAlignment(TextAlignment::Right);
    keepFigureWhole(*amountLB);
    for (const auto& label : {titleLB, dateLB, amountLB}) contentView()->addSubview(label);
}

void RecordRowCell::setTexts(const std::string& title, const std::string& date, const std::string& amount) {
    titleLB->setText(title);
    dateLB->setText(date);
    amountLB->setText(amount);
}
