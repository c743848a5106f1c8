#include "Classes/fund/FoundationCell.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/Palette.h"

using namespace platform;

namespace {

constexpr double kRateFont = 35;
constexpr double kTermFont = 25;

std::shared_ptr<Label> cellLabel(const Rect& frame, const Font& font, const Color& colour,
                                 TextAlignment alignment, const std::string& text = {}) {
    auto view = std::make_shared<Label>(frame);
    view->setFont(font);
    view->setTextColor(colour);
    view->setTextAlignment(alignment);
    view->setText(text);
    return view;
}

// The width `text` takes on one line in `font`.
double textWidth(const std::string& text, const Font& font) {
    const auto measure = std::make_shared<Label>(Rect{0, 0, 0, 0});
    measure->setFont(font);
    measure->setText(text);
    const double unbounded = std::numeric_limits<double>::max() / 4;
    return measure->sizeThatFits({unbounded, unbounded}).width;
}

}  // namespace

FoundationCell::FoundationCell(double screenWidth)
    : TableViewCell(TableViewCellStyle::Default, kReuseIdentifier), width_(screenWidth) {
    const double w = screenWidth;
    const Color text = Color::black();
    const Color orange = Color::orange();
    const Color gray = Color::gray();
    // As far from the right edge as from the left: a plan's name too long for the row ends in
    // "…" on the screen instead of past its edge.
    titleLabel = cellLabel({10, 10, w - 20, 30}, Font::boldSystemFont(20), text, TextAlignment::Left);
    midOneLabel =
        cellLabel({10, 45, 100, 20}, Font::boldSystemFont(15), gray, TextAlignment::Left, "年化收益率");
    midTwoLabel = cellLabel({w / 2, 45, 50, 20}, Font::boldSystemFont(15), gray, TextAlignment::Left, "期限");
    midThreeLabel =
        cellLabel({w - 110, 45, 100, 20}, Font::boldSystemFont(15), gray, TextAlignment::Right, "起购金额");
    scaleLabel = cellLabel({10, 75, 60, 40}, Font::boldSystemFont(kRateFont), orange, TextAlignment::Left);
    percentLabel = cellLabel({70, 85, 25, 25}, Font::boldSystemFont(25), orange, TextAlignment::Left, "％");
    deadlineLabel = cellLabel({w / 2, 85, 30, 30}, Font::systemFont(kTermFont), text, TextAlignment::Center);
    daysLabel = cellLabel({w / 2 + 30, 90, 20, 20}, Font::systemFont(20), text, TextAlignment::Left, "天");
    moneyLabel = cellLabel({w - 110, 90, 100, 20}, Font::systemFont(17), text, TextAlignment::Right);
    keepFigureWhole(*scaleLabel);
    keepFigureWhole(*deadlineLabel);
    keepFigureWhole(*moneyLabel);
    lineLabel = std::make_shared<Label>(Rect{0, 125, w, 1});
    lineLabel->setBackgroundColor(Palette::kBackgroundCool);
    lineProLabel = std::make_shared<Label>(Rect{0, 0, 0, 2});
    lineProLabel->setBackgroundColor(Palette::kFundProgress);
    lineLabel->addSubview(lineProLabel);
    numberLabel = cellLabel({10, 135, 100, 20}, Font::systemFont(13), gray, TextAlignment::Left);
    View& content = *contentView();
    for (const auto& view : {titleLabel, midOneLabel, midTwoLabel, midThreeLabel, scaleLabel, percentLabel,
                             deadlineLabel, daysLabel, moneyLabel, lineLabel, numberLabel})
        content.addSubview(view);
}

void FoundationCell::setTexts(const FoundationRowTexts& texts) {
    titleLabel->setText(texts.title);
    scaleLabel->setText(texts.rate);
    // The rate is the row's main figure: its label widens for a rate wider than the designed 60
    // points ("4.50" at this size), which would otherwise show as "4…".
    const double rateWidth = textWidth(texts.rate, Font::boldSystemFont(kRateFont));
    scaleLabel->setFrame({10, 75, std::max(60.0, std::ceil(rateWidth)), 40});
    deadlineLabel->setText(texts.term);
    moneyLabel->setText(texts.minimum);
    numberLabel->setText(texts.code);
    // The sign and the unit follow their numbers, however long those are.
    percentLabel->setFrame({std::ceil(rateWidth) + 10, 85, 25, 25});
    daysLabel->setFrame({textWidth(texts.term, Font::systemFont(kTermFont)) + width_ / 2 + 10, 90, 20, 20});
    lineProLabel->setFrame({0, 0, texts.soldPercent * width_ / 100, 2});
}
