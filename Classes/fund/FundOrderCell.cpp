#include "Classes/fund/FundOrderCell.h"

#include "Classes/fund/FundLabels.h"
#include "Classes/ui/TextRoom.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/ImageView.h"

using namespace platform;

namespace {

// The room a name keeps from its column's edges, the screen's left edge among them: what the
// periods' names have on a 375-point phone, kept where a narrower column makes them shrink.
constexpr double kNameInset = 2;

}  // namespace

std::shared_ptr<TableViewCell> makeFundOrderCell(const FundOrderRowTexts& texts, double W) {
    auto cell = std::make_shared<TableViewCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    if (texts.opensDetail) cell->setAccessoryType(TableViewCellAccessoryType::DisclosureIndicator);
    const auto& content = cell->contentView();
    const double third = W / 3;
    // The period's number tells one plan's periods apart: on a narrow screen its font shrinks.
    auto name = fundui::label({kNameInset, 10, third - 2 * kNameInset, 20}, texts.name, Color::gray(),
                              TextAlignment::Center, 14);
    keepNameWhole(*name);
    content->addSubview(name);
    content->addSubview(
        fundui::label({0, 30, third, 20}, texts.code, Color::gray(), TextAlignment::Center, 13));
    content->addSubview(
        fundui::label({0, 50, third, 20}, texts.termAndYield, Color::gray(), TextAlignment::Center));
    if (texts.showsInterest) {
        content->addSubview(
            fundui::label({third, 20, third, 20}, texts.amount, Color::black(), TextAlignment::Center));
        content->addSubview(
            fundui::label({third, 40, third, 20}, texts.interest, Color::orange(), TextAlignment::Center));
    } else {
        content->addSubview(
            fundui::label({third, 30, third, 20}, texts.amount, Color::orange(), TextAlignment::Center));
    }
    const double C = 2 * third + W / 6;
    content->addSubview(
        fundui::label({C - 40, 30, 80, 20}, texts.status, Color::gray(), TextAlignment::Center));
    if (!texts.statusIcon.empty()) {
        auto icon = std::make_shared<ImageView>(Rect{C - 50, 35, 10, 10});
        icon->setImage(Image::named(texts.statusIcon));
        content->addSubview(icon);
    }
    return cell;
}
