/*
 * Shared helpers for the claim page's table sections: the palette's orange and grey, the main
 * screen's width, a white cell that shows no selection, and a value row with a grey title on the
 * left and a right-aligned black value label that the caller receives through its out parameter.
 */
#include "Classes/claim/ProductDetailSection.h"

#include "Classes/claim/ClaimPageLayout.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

Color ProductDetailSection::orange() {
    return Palette::kBrandOrange;
}

Color ProductDetailSection::grey() {
    return Palette::kTextGrey;
}

double ProductDetailSection::screenWidth() {
    return Screen::main().bounds().width();
}

std::shared_ptr<TableViewCell> ProductDetailSection::makeCell() {
    auto cell = std::make_shared<TableViewCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    cell->setBackgroundColor(Color::white());
    return cell;
}

std::shared_ptr<TableViewCell> ProductDetailSection::makeValueRow(const std::string& title,
                                                                  std::shared_ptr<Label>& value) {
    auto cell = makeCell();
    const double width = screenWidth();
    cell->contentView()->addSubview(
        claimpage::makeLabel({15, 12, 100, 20}, 14, grey(), TextAlignment::Left, title));
    // The value runs from x 110 to 15 points short of the right edge, so it overlaps the title's
    // 100-point frame only by its left 5 points; on a 375-wide screen it is 250 wide.
    value = claimpage::makeLabel({110, 12, width - 125, 20}, 14, Color::black(), TextAlignment::Right);
    cell->contentView()->addSubview(value);
    return cell;
}
